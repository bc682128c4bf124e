#include "tests/shell/SectionRowsListViewControllerDelegate.h"

#include "app/lists/LoadingListItem.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/TestPageListViewControllerDelegate.h"

TALLYVANE_REGISTER_CLASS(SectionRowsListViewControllerDelegate);

void SectionRowsListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    tableView->registerNib(UINib::nibWithNibName("SectionHeaderViewCell"), "sectionHeader");
    tableView->registerNib(UINib::nibWithNibName("LoadingListItemViewCell"), "loadingMore");
}

std::shared_ptr<BaseListItem> SectionRowsListViewControllerDelegate::makeListItem(const Value& model) {
    const Value* type = model.find("type");
    if (type && type->asString() == "sectionHeader") return std::make_shared<SectionHeaderListItem>(model);
    if (type && type->asString() == "loadingMore") return std::make_shared<LoadingListItem>(model);
    return std::make_shared<TestListItem>(model);
}

void SectionRowsListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                      const std::shared_ptr<BaseListItem>& item, bool) {
    if (auto header = std::dynamic_pointer_cast<SectionHeaderViewCell>(cell)) {
        header->titleLabel()->setText(std::static_pointer_cast<SectionHeaderListItem>(item)->title());
        ListPagesStyler::styleSectionHeaderCell(header);
        ListPagesStyler::styleFieldTitleLabel(header->titleLabel());
    } else if (auto loading = std::dynamic_pointer_cast<LoadingListItemViewCell>(cell)) {
        configureLoadingCell(loading, std::static_pointer_cast<LoadingListItem>(item));
    }
}
