#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/inbox/InboxTaskViewController.h"
#include "app/runtime/ScriptValue.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"

class CopySubmitPolicySettingsModel;
class NSLayoutConstraint;
class UIButton;
class UIGestureRecognizer;
class UITableView;

// The copy-submit-settings card (task type "CopySubmitPolicySettings"): the workspaces of
// "submitPolicySettings" as rows, and an optional "Show More" pill under them. A tap on a row
// submits {"policyOwner", "policyID"} of that workspace, every time; "Show More" calls the
// data's "onShowMoreButtonCallback". The bottom area grows to the rows, the pill and the gap
// above it. Rows lacking a key are left out; without "submitPolicySettings" there are none,
// and without "shouldShowShowMoreButton" the pill is hidden. Main thread only.
class CopySubmitPolicySettingsTaskViewController : public InboxTaskViewController,
                                                   public UITableViewDataSource,
                                                   public UITableViewDelegate {
public:
    const std::string CELL_IDENTIFIER = "cell";
    static constexpr double CELL_HEIGHT = 175;
    static constexpr double showMoreButtonMargin = 10;

    CopySubmitPolicySettingsTaskViewController();

    const std::shared_ptr<UIView>& bottomView() const { return bottomView_; }
    const std::shared_ptr<UIButton>& showMoreButton() const { return showMoreButton_; }
    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    double showMoreButtonHeight() const { return showMoreButtonHeight_; }
    void setShowMoreButtonHeight(double height) { showMoreButtonHeight_ = height; }
    const std::shared_ptr<NSLayoutConstraint>& taskContentBottomViewHeightContraint() const {
        return taskContentBottomViewHeightContraint_;
    }
    const std::vector<std::shared_ptr<CopySubmitPolicySettingsModel>>& tableItems() const {
        return tableItems_;
    }
    const ScriptValue& onShowMoreCallback() const { return onShowMoreCallback_; }
    bool shouldShowShowMoreButton() const { return shouldShowShowMoreButton_; }

    virtual void setUpTableView();
    virtual void setUpShowMoreButton();
    // Hidden, the pill takes no height.
    virtual void setShowMoreButtonVisible(bool visible);
    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;
    // Nothing once the inbox is gone.
    virtual void submit(const CopySubmitPolicySettingsModel& model);
    // The row is the tag of the recogniser's view.
    virtual void onRowSelected(const std::shared_ptr<UIGestureRecognizer>& sender);
    virtual void onShowMoreButtonSelected();

    void setUpBottomView() override;
    void setUpTaskView() override;
    void viewWillLayoutSubviews() override;
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<UIView> bottomView_;
    std::shared_ptr<UIButton> showMoreButton_;
    std::shared_ptr<UITableView> tableView_;
    double showMoreButtonHeight_ = 34;
    std::shared_ptr<NSLayoutConstraint> taskContentBottomViewHeightContraint_;
    std::shared_ptr<NSLayoutConstraint> showMoreButtonHeightConstraint_;
    std::vector<std::shared_ptr<CopySubmitPolicySettingsModel>> tableItems_;
    ScriptValue onShowMoreCallback_;
    bool shouldShowShowMoreButton_ = false;
};
