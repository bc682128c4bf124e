/*
 * Supplies the history rows of a test list: which cell layouts exist, which item wraps a row's
 * data, and how a cell is filled from it.
 */
#include "tests/shell/ReportHistoryTestListViewControllerDelegate.h"

#include "app/report/ReportControllerHistoryCommentCell.h"
#include "app/report/ReportControllerHistoryDetailCell.h"
#include "app/report/ReportControllerHistoryListItem.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(ReportHistoryTestListViewControllerDelegate);

void ReportHistoryTestListViewControllerDelegate::registerCells(
    const std::shared_ptr<UITableView>& tableView) {
    // The identifiers are the same strings that the scripts send as each row's type, so the two
    // must be changed together.
    tableView->registerNib(UINib::nibWithNibName("ReportControllerHistoryDetailCell"), "report_history");
    tableView->registerNib(UINib::nibWithNibName("ReportControllerHistoryCommentCell"),
                           "report_history_comment");
}

std::shared_ptr<BaseListItem> ReportHistoryTestListViewControllerDelegate::makeListItem(const Value& model) {
    return std::make_shared<ReportControllerHistoryListItem>(model);
}

// The item is cast without a check, which holds because makeListItem creates no other type. The
// cell's own class picks the filling function, and a cell of another class is left as it is.
void ReportHistoryTestListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                            const std::shared_ptr<BaseListItem>& item, bool) {
    auto row = std::static_pointer_cast<ReportControllerHistoryListItem>(item);
    if (auto detail = std::dynamic_pointer_cast<ReportControllerHistoryDetailCell>(cell))
        configureHistoryCell(detail, row);
    else if (auto comment = std::dynamic_pointer_cast<ReportControllerHistoryCommentCell>(cell))
        configureHistoryCommentCell(comment, row);
}
