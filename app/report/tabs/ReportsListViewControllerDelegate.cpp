#include "app/report/tabs/ReportsListViewControllerDelegate.h"

#include "app/lists/BaseReportListItem.h"
#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/InertListItem.h"
#include "app/lists/ListItemReader.h"
#include "app/lists/LoadingListItem.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/report/ReportStyler.h"
#include "app/report/tabs/ReportViewCell.h"
#include "app/runtime/DAVOLogManager.h"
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

int ReportsListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

int ReportsListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

void ReportsListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    tableView->registerNib(UINib::nibWithNibName("ReportViewCell"), REPORT_CELL_ID);
    tableView->registerNib(UINib::nibWithNibName("SectionHeaderViewCell"), SECTION_HEADER_CELL_ID);
    tableView->registerNib(UINib::nibWithNibName("LoadingListItemViewCell"), LOADING_MORE_ID);
    tableView->registerNib(UINib::nibWithNibName("GenericPlaceholderViewCell"), PLACEHOLDER);
}

std::shared_ptr<BaseListItem> ReportsListViewControllerDelegate::makeListItem(const Value& model) {
    std::string type = ListItemReader::requiredString(model, "type");
    if (type == REPORT_CELL_ID) return std::make_shared<BaseReportListItem>(model);
    if (type == SECTION_HEADER_CELL_ID) return std::make_shared<SectionHeaderListItem>(model);
    if (type == LOADING_MORE_ID) return std::make_shared<LoadingListItem>(model);
    if (type == PLACEHOLDER) return std::make_shared<GenericPlaceholderListItem>(model);
    DAVOLogManager::logHmmm("Unable to find proper handler for cell of type '" + type + "'");
    return std::make_shared<InertListItem>(model);
}

int ReportsListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    if (type == PLACEHOLDER) return 350;
    if (type == LOADING_MORE_ID) return 400;
    return 100;
}

void ReportsListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                  const std::shared_ptr<BaseListItem>& item, bool) {
    std::string type = item ? item->type() : "";
    if (type == REPORT_CELL_ID) {
        auto reportCell = std::dynamic_pointer_cast<ReportViewCell>(cell);
        auto report = std::dynamic_pointer_cast<BaseReportListItem>(item);
        if (reportCell && report) return configureReportCell(reportCell, report);
    } else if (type == SECTION_HEADER_CELL_ID) {
        auto headerCell = std::dynamic_pointer_cast<SectionHeaderViewCell>(cell);
        auto header = std::dynamic_pointer_cast<SectionHeaderListItem>(item);
        if (headerCell && header) return configureSectionHeaderCell(headerCell, header);
    } else if (type == LOADING_MORE_ID) {
        auto loadingCell = std::dynamic_pointer_cast<LoadingListItemViewCell>(cell);
        auto loading = std::dynamic_pointer_cast<LoadingListItem>(item);
        if (loadingCell && loading) return configureLoadingCell(loadingCell, loading);
    } else if (type == PLACEHOLDER) {
        auto placeholderCell = std::dynamic_pointer_cast<GenericPlaceholderViewCell>(cell);
        auto placeholder = std::dynamic_pointer_cast<GenericPlaceholderListItem>(item);
        if (placeholderCell && placeholder) return configurePlaceholderCell(placeholderCell, placeholder);
    }
    DAVOLogManager::logHmmm("Unable to find proper handler for cell of type '" + type + "'");
}

void ReportsListViewControllerDelegate::configureReportCell(const std::shared_ptr<ReportViewCell>& cell,
                                                            const std::shared_ptr<BaseReportListItem>& item) {
    std::string status = item->status();
    if (auto title = cell->titleLabel()) title->setText(item->title());
    if (auto policy = cell->policyLabel()) policy->setText(item->policyName());
    if (auto total = cell->totalLabel()) total->setText(item->amount());
    if (auto label = cell->statusLabel()) label->setText(NSStringCapitalized(status));
    if (auto count = cell->numberOfExpensesLabel()) count->setText(item->numberOfExpenses());
    ReportStyler::styleReportStatusPill(cell->statusLabel(), status);
}

void ReportsListViewControllerDelegate::configureSectionHeaderCell(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    configureTabSectionHeader(cell, item);
}

void ReportsListViewControllerDelegate::configurePlaceholderCell(
    const std::shared_ptr<GenericPlaceholderViewCell>& cell,
    const std::shared_ptr<GenericPlaceholderListItem>& item) {
    configurePlaceholderWithButton(cell, item, "empty-report");
}
