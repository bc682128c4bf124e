#include "app/report/tabs/ExpensesListViewControllerDelegate.h"

#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/InertListItem.h"
#include "app/lists/ListItemReader.h"
#include "app/lists/LoadingListItem.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/report/ReportStyler.h"
#include "app/report/tabs/ExpensesControllerExpenseListItem.h"
#include "app/report/tabs/ExpensesControllerExpenseViewCell.h"
#include "app/runtime/DAVOLogManager.h"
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
constexpr double kPendingMarkerWidth = 50;
}  // namespace

int ExpensesListViewControllerDelegate::sectionSpacing() {
    return 12;
}

int ExpensesListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

int ExpensesListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

void ExpensesListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    tableView->registerNib(UINib::nibWithNibName("ExpensesControllerExpenseViewCell"), EXPENSE_CELL_ID);
    tableView->registerNib(UINib::nibWithNibName("GenericPlaceholderViewCell"), PLACEHOLDER);
    tableView->registerNib(UINib::nibWithNibName("SectionHeaderViewCell"), SECTION_HEADER_CELL_ID);
    tableView->registerNib(UINib::nibWithNibName("LoadingListItemViewCell"), LOADING_MORE_ID);
}

std::shared_ptr<BaseListItem> ExpensesListViewControllerDelegate::makeListItem(const Value& model) {
    std::string type = ListItemReader::requiredString(model, "type");
    if (type == EXPENSE_CELL_ID) return std::make_shared<ExpensesControllerExpenseListItem>(model);
    if (type == PLACEHOLDER) return std::make_shared<GenericPlaceholderListItem>(model);
    if (type == SECTION_HEADER_CELL_ID) return std::make_shared<SectionHeaderListItem>(model);
    if (type == LOADING_MORE_ID) return std::make_shared<LoadingListItem>(model);
    DAVOLogManager::logHmmm("Unable to find proper handler for cell of type '" + type + "'");
    return std::make_shared<InertListItem>(model);
}

int ExpensesListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    if (type == EXPENSE_CELL_ID) return 112;
    if (type == PLACEHOLDER) return 350;
    if (type == SECTION_HEADER_CELL_ID) return 50;
    return 400;
}

void ExpensesListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                   const std::shared_ptr<BaseListItem>& item, bool) {
    std::string type = item ? item->type() : "";
    if (type == EXPENSE_CELL_ID) {
        auto expenseCell = std::dynamic_pointer_cast<ExpensesControllerExpenseViewCell>(cell);
        auto expense = std::dynamic_pointer_cast<ExpensesControllerExpenseListItem>(item);
        if (expenseCell && expense) return configureExpenseCell(expenseCell, expense);
    } else if (type == PLACEHOLDER) {
        auto placeholderCell = std::dynamic_pointer_cast<GenericPlaceholderViewCell>(cell);
        auto placeholder = std::dynamic_pointer_cast<GenericPlaceholderListItem>(item);
        if (placeholderCell && placeholder) return configurePlaceholderCell(placeholderCell, placeholder);
    } else if (type == SECTION_HEADER_CELL_ID) {
        auto headerCell = std::dynamic_pointer_cast<SectionHeaderViewCell>(cell);
        auto header = std::dynamic_pointer_cast<SectionHeaderListItem>(item);
        if (headerCell && header) return configureSectionHeaderCell(headerCell, header);
    } else if (type == LOADING_MORE_ID) {
        auto loadingCell = std::dynamic_pointer_cast<LoadingListItemViewCell>(cell);
        auto loading = std::dynamic_pointer_cast<LoadingListItem>(item);
        if (loadingCell && loading) return configureLoadingCell(loadingCell, loading);
    }
    DAVOLogManager::logHmmm("Unable to find proper handler for cell of type '" + type + "'");
}

void ExpensesListViewControllerDelegate::configureExpenseCell(
    const std::shared_ptr<ExpensesControllerExpenseViewCell>& cell,
    const std::shared_ptr<ExpensesControllerExpenseListItem>& item) {
    std::string status = item->status();
    bool isUploading = item->isUploading();
    bool isRunning = item->isCapturelyRunning();
    std::string expenseType = item->expenseType();
    ReportStyler::styleReportStatusPill(cell->statusLabel(), status);
    if (auto width = cell->pendingLabelWidth())
        width->setConstant(item->isPendingExpense() ? kPendingMarkerWidth : 0);
    if (auto label = cell->reportNameLabel()) label->setText(item->reportName());
    if (auto label = cell->statusLabel()) label->setText(NSStringCapitalized(status));
    if (auto label = cell->merchantLabel()) label->setText(item->merchant().value_or(""));
    if (auto label = cell->amountLabel()) label->setText(item->amount().value_or(""));
    cell->setExpenseType(expenseType);
    if (auto label = cell->expenseTypeDetailsLabel()) label->setText(item->expenseTypeDetails().value_or(""));
    if (auto icon = cell->unsyncedIconImageView()) icon->setHidden(!(item->isUnsynced() && !isUploading));
    cell->setReceiptThumbnail(item->receiptThumbnailFilePath(), expenseType);
    cell->updateScanState(isRunning, item->hasCapturelyFailed(), item->isCheckingCapturely());
    cell->updateAttendeeBubbles(isRunning, item->bubbleAttendeeImageURLs(),
                                item->extraAttendeeBubbleNumber());
    cell->layoutIfNeeded();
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
    configurePlaceholderWithButton(cell, item, "empty-receipt");
}
