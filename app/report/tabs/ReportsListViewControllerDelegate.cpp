/*
 * Describes the reports tab's rows and fills them. rowKinds pairs each row type with its nib,
 * height and configure method, and a configure method then writes one item into one cell. Report
 * cards are filled here field by field, while headers and placeholders are passed to helpers
 * shared with the expenses tab.
 */
#include "app/report/tabs/ReportsListViewControllerDelegate.h"

#include "app/lists/BaseReportListItem.h"
#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/LoadingListItem.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/report/tabs/ReportViewCell.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSStringCapitalized.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(ReportsListViewControllerDelegate);

int ReportsListViewControllerDelegate::sectionSpacing() {
    return 12;
}

const ListRowKinds& ReportsListViewControllerDelegate::rowKinds() const {
    using Self = ReportsListViewControllerDelegate;
    // Made once, on the first call, and used by every instance afterwards, so the entries must not
    // depend on one object's state. The method pointers name virtual methods, so a subclass's
    // override is the one that runs.
    static const ListRowKinds kinds =
        ListRowKinds({
                         ListRowKinds::row(REPORT_CELL_ID, "ReportViewCell", 100, &Self::configureReportCell),
                         ListRowKinds::row(SECTION_HEADER_CELL_ID, "SectionHeaderViewCell", 100,
                                           &Self::configureSectionHeaderCell),
                         ListRowKinds::row(LOADING_MORE_ID, "LoadingListItemViewCell", 400,
                                           &Self::configureLoadingCell),
                         ListRowKinds::row(PLACEHOLDER, "GenericPlaceholderViewCell", 350,
                                           &Self::configurePlaceholderCell),
                     })
            .setOtherTypesHeight(100);
    return kinds;
}

// Each label is checked before use because an outlet yields null once its view is gone. The cell
// and the item are used unchecked and must exist.
void ReportsListViewControllerDelegate::configureReportCell(const std::shared_ptr<ReportViewCell>& cell,
                                                            const std::shared_ptr<BaseReportListItem>& item) {
    // Read once for two uses: the capitalised text, and the pill's colours, which are looked up
    // from the uncapitalised form.
    std::string status = item->status();
    if (auto title = cell->titleLabel()) title->setText(item->title());
    if (auto policy = cell->policyLabel()) policy->setText(item->policyName());
    if (auto total = cell->totalLabel()) total->setText(item->amount());
    if (auto label = cell->statusLabel()) label->setText(NSStringCapitalized(status));
    if (auto count = cell->numberOfExpensesLabel()) count->setText(item->numberOfExpenses());
    ListPagesStyler::styleReportStatusPill(cell->statusLabel(), status);
}

void ReportsListViewControllerDelegate::configureSectionHeaderCell(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    // The expenses tab uses the same helper, so a change inside it shows on both tabs.
    configureTabSectionHeader(cell, item);
}

void ReportsListViewControllerDelegate::configurePlaceholderCell(
    const std::shared_ptr<GenericPlaceholderViewCell>& cell,
    const std::shared_ptr<GenericPlaceholderListItem>& item) {
    // The picture name is all that sets this placeholder apart from the one on the expenses tab.
    configurePlaceholderWithButton(cell, item, "empty-report");
}
