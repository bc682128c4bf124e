/*
 * Backs a test list page with three kinds of report row: header, title and comment. The model's
 * "type" string picks the list item class, and the same string is the identifier a cell nib is
 * registered under, so item and cell meet again in configure, where the cell's class decides how
 * the row is filled. Registration has to come before the table is asked for a cell of these types.
 */
#include "tests/shell/ReportRowsTestListViewControllerDelegate.h"

#include "app/report/ReportContollerTitleListItem.h"
#include "app/report/ReportControllerCommentListItem.h"
#include "app/report/ReportControllerCommentViewCell.h"
#include "app/report/ReportControllerHeaderListItem.h"
#include "app/report/ReportControllerHeaderViewCell.h"
#include "app/report/ReportControllerTitleViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/TestPageListViewControllerDelegate.h"

TALLYVANE_REGISTER_CLASS(ReportRowsTestListViewControllerDelegate);

namespace {
// Nib name first, then its identifier. Each identifier must equal a name tested in makeListItem,
// or the row gets an item that doesn't fit its cell.
const std::pair<const char*, const char*> kCells[] = {
    {"ReportControllerHeaderViewCell", "report_header"},
    {"ReportControllerTitleViewCell", "report_title"},
    {"ReportControllerCommentViewCell", "report_comment_entry"},
};
}  // namespace

void ReportRowsTestListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    for (const auto& [nib, type] : kCells) tableView->registerNib(UINib::nibWithNibName(nib), type);
}

std::shared_ptr<BaseListItem> ReportRowsTestListViewControllerDelegate::makeListItem(const Value& model) {
    const Value* type = model.find("type");
    std::string name = type && type->isString() ? type->asString() : "";
    if (name == "report_header") return std::make_shared<ReportControllerHeaderListItem>(model);
    if (name == "report_title") return std::make_shared<ReportContollerTitleListItem>(model);
    if (name == "report_comment_entry") return std::make_shared<ReportControllerCommentListItem>(model);
    // A missing, non-string or other type ends up here as a plain test row.
    return std::make_shared<TestListItem>(model);
}

void ReportRowsTestListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                         const std::shared_ptr<BaseListItem>& item, bool) {
    // The cell cast is checked and picks the branch, while the item cast is unchecked and relies
    // on makeListItem having used the same type. A cell of another class is left untouched.
    if (auto header = std::dynamic_pointer_cast<ReportControllerHeaderViewCell>(cell)) {
        configureHeaderCell(header, std::static_pointer_cast<ReportControllerHeaderListItem>(item));
    } else if (auto title = std::dynamic_pointer_cast<ReportControllerTitleViewCell>(cell)) {
        configureTitleCell(title, std::static_pointer_cast<ReportContollerTitleListItem>(item));
    } else if (auto comment = std::dynamic_pointer_cast<ReportControllerCommentViewCell>(cell)) {
        configureCommentEntryCell(comment, std::static_pointer_cast<ReportControllerCommentListItem>(item));
    }
}
