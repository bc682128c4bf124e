#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/inbox/GenericInboxTableTaskViewController.h"
#include "app/uikit/CustomOnPressViewDelegate.h"

class JoinExistingPolicyTableViewCell;
class NSURL;
class TallyvaneSubmitButton;
class UIButton;

// The join-workspaces task (type "JoinExistingPolicies"). With "policies" (a list of workspace
// dictionaries) it lists them, each with a Join button that submits the workspace's "policyID"
// (text); without, it asks the user to validate the login, with a "Resend Validation" button
// that submits 0. Both shapes read "I don't want to join an existing team" on the dismiss
// button. Main thread only.
class JoinExistingPoliciesInboxTaskViewController : public GenericInboxTableTaskViewController,
                                                    public CustomOnPressViewDelegate {
public:
    static constexpr const char* JOIN_POLICY_CELL_IDENTIFIER = "join_policy_cell";
    static constexpr double JOIN_POLICY_CELL_HEIGHT = 145;
    static constexpr const char* placeholderAvatarName = "avatar_default";

    struct JoinPolicyModel {
        std::string policyID;
        std::string policyName;
        std::string policyOwner;
        std::string employeeCountFormatted;
        std::shared_ptr<NSURL> avatarURL;
        std::string policyOwnerDisplayName;
    };

    using GenericInboxTableTaskViewController::GenericInboxTableTaskViewController;

    const std::vector<JoinPolicyModel>& tableItems() const { return tableItems_; }
    // Only while the validation prompt shows.
    const std::shared_ptr<TallyvaneSubmitButton>& resendButton() const { return resendButton_; }
    // "policies" holding a list of dictionaries; anything else counts as absent.
    bool hasPolicies() const;

    void viewDidLoad() override;
    void setUpBottomView() override;
    void setUpTaskView() override;
    bool combinesTitleAndMessage() override;
    // One row a workspace, JOIN_POLICY_CELL_HEIGHT high.
    const InboxTaskTable& rowKinds() const override;
    std::size_t rowCount() const override { return tableItems_.size(); }

    virtual void onJoinTeamButtonTapped(UIButton& sender);
    // The "Resend Validation" button.
    void customViewPressed(const std::shared_ptr<UIView>& view) override;
    virtual void showResendValidation();
    virtual void submitPolicy(const JoinPolicyModel& policy);

private:
    void setUpPolicyCell(JoinExistingPolicyTableViewCell& cell);
    void fillPolicyCell(JoinExistingPolicyTableViewCell& cell, std::size_t row);

    std::vector<JoinPolicyModel> tableItems_;
    std::shared_ptr<TallyvaneSubmitButton> resendButton_;
};
