/*
 * Describes the expenses tab's rows and fills them. rowKinds pairs each row type with a nib, a
 * height and a configure method, and each configure method writes one list item into one cell. The
 * expense card takes the most work, because its scan, sync and upload states decide together which
 * parts are visible. Headers and placeholders go through helpers that the reports tab calls as
 * well.
 */
#include "app/report/tabs/ExpensesListViewControllerDelegate.h"

#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/LoadingListItem.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/report/tabs/ExpensesControllerExpenseListItem.h"
#include "app/report/tabs/ExpensesControllerExpenseViewCell.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSStringCapitalized.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(ExpensesListViewControllerDelegate);

namespace {
// Width the marker gets on a pending expense; any other expense gets 0, which collapses it.
constexpr double kPendingMarkerWidth = 50;
}  // namespace

int ExpensesListViewControllerDelegate::sectionSpacing() {
    return 12;
}

const ListRowKinds& ExpensesListViewControllerDelegate::rowKinds() const {
    using Self = ExpensesListViewControllerDelegate;
    // Built on the first call and then shared by all instances, subclasses included, so nothing
    // that differs between instances belongs in it.
    static const ListRowKinds kinds =
        ListRowKinds({
                         ListRowKinds::row(EXPENSE_CELL_ID, "ExpensesControllerExpenseViewCell", 112,
                                           &Self::configureExpenseCell),
                         ListRowKinds::row(PLACEHOLDER, "GenericPlaceholderViewCell", 350,
                                           &Self::configurePlaceholderCell),
                         ListRowKinds::row(SECTION_HEADER_CELL_ID, "SectionHeaderViewCell", 50,
                                           &Self::configureSectionHeaderCell),
                         ListRowKinds::row(LOADING_MORE_ID, "LoadingListItemViewCell", 400,
                                           &Self::configureLoadingCell),
                     })
            .setOtherTypesHeight(400);
    return kinds;
}

void ExpensesListViewControllerDelegate::configureExpenseCell(
    const std::shared_ptr<ExpensesControllerExpenseViewCell>& cell,
    const std::shared_ptr<ExpensesControllerExpenseListItem>& item) {
    std::string status = item->status();
    bool isUploading = item->isUploading();
    bool isRunning = item->isCapturelyRunning();
    std::string expenseType = item->expenseType();
    // The colours are chosen from the status as given; only the label's text is capitalised,
    // further down.
    ListPagesStyler::styleReportStatusPill(cell->statusLabel(), status);
    // Both widths are written out because a reused cell may still have the other one.
    if (auto width = cell->pendingLabelWidth())
        width->setConstant(item->isPendingExpense() ? kPendingMarkerWidth : 0);
    if (auto label = cell->reportNameLabel()) label->setText(item->reportName());
    if (auto label = cell->statusLabel()) label->setText(NSStringCapitalized(status));
    // A missing merchant or amount becomes empty text, which also clears what the cell showed for
    // its earlier row.
    if (auto label = cell->merchantLabel()) label->setText(item->merchant().value_or(""));
    if (auto label = cell->amountLabel()) label->setText(item->amount().value_or(""));
    cell->setExpenseType(expenseType);
    if (auto label = cell->expenseTypeDetailsLabel()) label->setText(item->expenseTypeDetails().value_or(""));
    // An expense that is unsynced and uploading gives !(true && false), so the icon is hidden: the
    // upload overlay already tells that story.
    if (auto icon = cell->unsyncedIconImageView()) icon->setHidden(!(item->isUnsynced() && !isUploading));
    // The kind goes along with the path because it picks the placeholder when there is no path.
    cell->setReceiptThumbnail(item->receiptThumbnailFilePath(), expenseType);
    cell->updateScanState(isRunning, item->hasCapturelyFailed(), item->isCheckingCapturely());
    // The first argument hides the bubbles, so they are gone while a scan runs, but a failed scan
    // or a check does not by itself hide them.
    cell->updateAttendeeBubbles(isRunning, item->bubbleAttendeeImageURLs(),
                                item->extraAttendeeBubbleNumber());
    // Carries out pending layout, such as the new marker width, before the overlay is shown or
    // hidden.
    cell->layoutIfNeeded();
    // One of the two is called on every fill, so an overlay left from an earlier row is removed.
    if (isUploading)
        cell->showUploadingState();
    else
        cell->hideUploadingState();
}

void ExpensesListViewControllerDelegate::configureSectionHeaderCell(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    configureTabSectionHeader(cell, item);
}

void ExpensesListViewControllerDelegate::configurePlaceholderCell(
    const std::shared_ptr<GenericPlaceholderViewCell>& cell,
    const std::shared_ptr<GenericPlaceholderListItem>& item) {
    // Only the picture name differs from the reports tab's placeholder.
    configurePlaceholderWithButton(cell, item, "empty-receipt");
}
