#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/inbox/GenericInboxTableTaskViewController.h"
#include "app/uikit/CustomOnPressViewDelegate.h"

class AcceptPolicyJoinRequestHeaderTableViewCell;
class AcceptPolicyJoinRequestTableViewCell;
class NSURL;
class TallyvaneSubmitButton;
class UIButton;

// The join-requests task (type "AcceptPolicyJoinRequest"): for each workspace of "joinRequests"
// (keyed by its ID, in the order the data holds them) a header with its name, then one row per
// request with Accept and Ignore buttons; "Accept All" under the list. Each press submits a
// dictionary of texts: {"action", "policyID", "email"}, or {"action": "accept_all"}. Main
// thread only.
class AcceptPolicyJoinRequestInboxTaskViewController : public GenericInboxTableTaskViewController,
                                                       public CustomOnPressViewDelegate {
public:
    static constexpr const char* ACTION_ACCEPT_ALL = "accept_all";
    static constexpr const char* ACTION_ACCEPT = "accept";
    static constexpr const char* ACTION_REJECT = "reject";
    static constexpr const char* HEADER_IDENTIFIER = "header";
    static constexpr double HEADER_HEIGHT = 48;
    static constexpr const char* CELL_IDENTIFIER = "cell";
    static constexpr double CELL_HEIGHT = 90;
    static constexpr const char* placeholderAvatarName = "avatar_default";
    // Between the list and "Accept All".
    static constexpr double buttonSpacing = 30;

    class BaseModel {
    public:
        virtual ~BaseModel() = default;
        bool isHeader() const { return isHeader_; }

    protected:
        explicit BaseModel(bool isHeader) : isHeader_(isHeader) {}

    private:
        bool isHeader_;
    };
    class HeaderModel : public BaseModel {
    public:
        explicit HeaderModel(std::string policyName) : BaseModel(true), policyName(std::move(policyName)) {}
        const std::string policyName;
    };
    class RowModel : public BaseModel {
    public:
        RowModel(std::string email, std::shared_ptr<NSURL> avatarURL, std::string policyID,
                 std::string requesterDisplayName)
            : BaseModel(false),
              email(std::move(email)),
              avatarURL(std::move(avatarURL)),
              policyID(std::move(policyID)),
              requesterDisplayName(std::move(requesterDisplayName)) {}
        const std::string email;
        const std::shared_ptr<NSURL> avatarURL;
        const std::string policyID;
        const std::string requesterDisplayName;
    };

    using GenericInboxTableTaskViewController::GenericInboxTableTaskViewController;

    const std::vector<std::shared_ptr<BaseModel>>& tableItems() const { return tableItems_; }
    const std::shared_ptr<TallyvaneSubmitButton>& acceptAllButton() const { return acceptAllButton_; }
    double calculateTableHeight() const { return rowsHeight(); }

    void setUpBottomView() override;
    void setUpTaskView() override;
    // A header row (HEADER_HEIGHT high) for each workspace, a request row (CELL_HEIGHT) for each
    // request.
    const InboxTaskTable& rowKinds() const override;
    std::size_t rowCount() const override { return tableItems_.size(); }
    std::size_t kindOfRow(std::size_t row) const override;

    virtual void onAcceptButtonTapped(UIButton& sender);
    virtual void onIgnoreButtonTapped(UIButton& sender);
    // "Accept All".
    void customViewPressed(const std::shared_ptr<UIView>& view) override;
    virtual void submitAction(const std::string& action, const RowModel* row);

private:
    void setUpRequestCell(AcceptPolicyJoinRequestTableViewCell& cell);
    void fillHeaderCell(AcceptPolicyJoinRequestHeaderTableViewCell& cell, std::size_t row);
    void fillRequestCell(AcceptPolicyJoinRequestTableViewCell& cell, std::size_t row);
    void appendGroup(const std::string& policyID, const Value& group);
    const RowModel* requestOfTag(const UIView& sender) const;

    std::vector<std::shared_ptr<BaseModel>> tableItems_;
    std::shared_ptr<TallyvaneSubmitButton> acceptAllButton_;
};
