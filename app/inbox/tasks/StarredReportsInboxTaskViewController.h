#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/inbox/InboxTaskViewController.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"

class NSLayoutConstraint;
class StarredReportModel;
class TallyvaneSubmitButton;
class UITableView;

// The starred reports card (task type "StarredReports"): up to three reports as rows in the
// card, and, when the scripts sent more, the dismiss button turned into "Show more". The card
// never submits: a row's button and "Show more" call the data's functions
// ("onStarredReportActionButtonTappedCallback" with the row's index, "onShowMoreTapCallback").
// Without a "data" dictionary those taps call nothing. The list area grows to the rows, so the
// table never scrolls. Main thread only.
class StarredReportsInboxTaskViewController : public InboxTaskViewController,
                                              public UITableViewDataSource,
                                              public UITableViewDelegate {
public:
    const std::string STARRED_REPORT_CELL_IDENTIFIER = "starred_report_cell";
    static constexpr std::size_t MAX_REPORTS_TO_SHOW = 3;

    StarredReportsInboxTaskViewController();

    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<NSLayoutConstraint>& taskContentBottomViewHeightContraint() const {
        return taskContentBottomViewHeightContraint_;
    }
    const std::vector<std::shared_ptr<StarredReportModel>>& tableItems() const { return tableItems_; }
    bool shouldShowShowMoreButton() const { return shouldShowShowMoreButton_; }

    virtual void setUpTableView(const std::shared_ptr<UIView>& container);
    virtual void styleShowMoreButton(const std::shared_ptr<TallyvaneSubmitButton>& button);

    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;

    void setUpBottomView() override;
    void setUpTaskView() override;
    // "Show more": every tap calls the function again; the card stays.
    void dismissTask() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    void callDataFunction(const std::string& key, const std::vector<Value>& arguments);

    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<NSLayoutConstraint> taskContentBottomViewHeightContraint_;
    std::vector<std::shared_ptr<StarredReportModel>> tableItems_;
    bool shouldShowShowMoreButton_ = false;
};
