/*
 * Backs a test list page with the expense, total, loading and unread divider rows of a report. The
 * "type" string of a row model leads two ways: makeListItem turns it into a list item, and the
 * table finds the cell nib registered under the same string. configure brings the two together and
 * hands them to the matching configure method, chosen by the cell's class. The cells must be
 * registered before rows of these types are shown.
 */
#include "tests/shell/ReportSummaryRowsTestListViewControllerDelegate.h"

#include "app/report/ReportControllerExpenseListItem.h"
#include "app/report/ReportControllerExpenseViewCell.h"
#include "app/report/ReportControllerLoadingListItem.h"
#include "app/report/ReportControllerLoadingViewCell.h"
#include "app/report/ReportControllerTotalListItem.h"
#include "app/report/ReportControllerTotalViewCell.h"
#include "app/report/ReportControllerUnreadIndicatorListItem.h"
#include "app/report/ReportControllerUnreadIndicatorViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/TestPageListViewControllerDelegate.h"

TALLYVANE_REGISTER_CLASS(ReportSummaryRowsTestListViewControllerDelegate);

namespace {
// Nib name first, then the identifier. A new row kind needs an entry here, a test in makeListItem
// and a branch in configure, and the identifier must be spelled alike in the first two.
const std::pair<const char*, const char*> kCells[] = {
    {"ReportControllerExpenseViewCell", "reportedExpense"},
    {"ReportControllerTotalViewCell", "report_total"},
    {"ReportControllerLoadingViewCell", "report_loading"},
    {"ReportControllerUnreadIndicatorViewCell", "report_unread_indicator"},
};
}  // namespace

void ReportSummaryRowsTestListViewControllerDelegate::registerCells(
    const std::shared_ptr<UITableView>& tableView) {
    for (const auto& [nib, type] : kCells) tableView->registerNib(UINib::nibWithNibName(nib), type);
}

std::shared_ptr<BaseListItem> ReportSummaryRowsTestListViewControllerDelegate::makeListItem(
    const Value& model) {
    const Value* type = model.find("type");
    std::string name = type && type->isString() ? type->asString() : "";
    // Matching is exact and case-sensitive, and this type, unlike the other three, has no
    // "report_" prefix.
    if (name == "reportedExpense") return std::make_shared<ReportControllerExpenseListItem>(model);
    if (name == "report_total") return std::make_shared<ReportControllerTotalListItem>(model);
    if (name == "report_loading") return std::make_shared<ReportControllerLoadingListItem>(model);
    if (name == "report_unread_indicator")
        return std::make_shared<ReportControllerUnreadIndicatorListItem>(model);
    // Models with no string type, or with one not listed above, become plain test rows instead of
    // failing.
    return std::make_shared<TestListItem>(model);
}

void ReportSummaryRowsTestListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                                const std::shared_ptr<BaseListItem>& item,
                                                                bool) {
    // A failed cast gives null and moves on to the next class, so a cell of none of the four is
    // left as it is. The item casts are unchecked: an expense cell must come with an expense item,
    // which holds while both were chosen by the same type string.
    if (auto expense = std::dynamic_pointer_cast<ReportControllerExpenseViewCell>(cell)) {
        configureExpenseCell(expense, std::static_pointer_cast<ReportControllerExpenseListItem>(item));
    } else if (auto total = std::dynamic_pointer_cast<ReportControllerTotalViewCell>(cell)) {
        configureTotalCell(total, std::static_pointer_cast<ReportControllerTotalListItem>(item));
    } else if (auto loading = std::dynamic_pointer_cast<ReportControllerLoadingViewCell>(cell)) {
        configureLoadingCell(loading, std::static_pointer_cast<ReportControllerLoadingListItem>(item));
    } else if (auto unread = std::dynamic_pointer_cast<ReportControllerUnreadIndicatorViewCell>(cell)) {
        configureUnreadIndicatorCell(unread,
                                     std::static_pointer_cast<ReportControllerUnreadIndicatorListItem>(item));
    }
}
