#include "app/workspaces/PolicyEditorListViewControllerDelegate.h"

#include "app/lists/InertListItem.h"
#include "app/lists/ListItemReader.h"
#include "app/lists/MenuActionRowListItem.h"
#include "app/lists/MenuActionRowViewCell.h"
#include "app/lists/MenuRowListItem.h"
#include "app/lists/MenuRowViewCell.h"
#include "app/lists/MenuSubIconRowListItem.h"
#include "app/lists/MenuSubIconRowViewCell.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(PolicyEditorListViewControllerDelegate);

namespace {
void logUnhandled(const std::string& type) {
    DAVOLogManager::logHmmm("Unable to find proper handler for cell of type '" + type + "'");
}

template <class Cell, class Item>
bool cast(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
          std::shared_ptr<Cell>& typedCell, std::shared_ptr<Item>& typedItem) {
    typedCell = std::dynamic_pointer_cast<Cell>(cell);
    typedItem = std::dynamic_pointer_cast<Item>(item);
    return typedCell && typedItem;
}
}  // namespace

int PolicyEditorListViewControllerDelegate::estimatedRowHeight(const std::string&) {
    return 200;
}

int PolicyEditorListViewControllerDelegate::sectionSpacing() {
    return 0;
}

int PolicyEditorListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

int PolicyEditorListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&,
                                                                const Value&) {
    return 0;
}

void PolicyEditorListViewControllerDelegate::didCreateTableView(
    const std::shared_ptr<UITableView>& tableView) {
    tableView_ = tableView;
    if (tableView_) tableView_->setRowHeight(UITableViewAutomaticDimension);
}

void PolicyEditorListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    tableView->registerNib(UINib::nibWithNibName("SectionHeaderViewCell"), ITEMS::GENERIC_SECTION_HEADER());
    tableView->registerNib(UINib::nibWithNibName("MenuRowViewCell"), ITEMS::GENERIC_MENU_ITEM());
    tableView->registerNib(UINib::nibWithNibName("MenuActionRowViewCell"), ITEMS::ACTION_MENU_ITEM());
    tableView->registerNib(UINib::nibWithNibName("MenuSubIconRowViewCell"), ITEMS::SUBICON_MENU_ITEM());
}

std::shared_ptr<BaseListItem> PolicyEditorListViewControllerDelegate::makeListItem(const Value& model) {
    std::string type = ListItemReader::requiredString(model, "type");
    if (type == ITEMS::GENERIC_SECTION_HEADER()) return std::make_shared<SectionHeaderListItem>(model);
    if (type == ITEMS::GENERIC_MENU_ITEM()) return std::make_shared<MenuRowListItem>(model);
    if (type == ITEMS::ACTION_MENU_ITEM()) return std::make_shared<MenuActionRowListItem>(model);
    if (type == ITEMS::SUBICON_MENU_ITEM()) return std::make_shared<MenuSubIconRowListItem>(model);
    logUnhandled(type);
    return std::make_shared<InertListItem>(model);
}

void PolicyEditorListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                       const std::shared_ptr<BaseListItem>& item, bool) {
    std::string type = item ? item->type() : "";
    if (type == ITEMS::GENERIC_SECTION_HEADER()) {
        std::shared_ptr<SectionHeaderViewCell> typedCell;
        std::shared_ptr<SectionHeaderListItem> typedItem;
        if (cast(cell, item, typedCell, typedItem)) return configureSectionHeaderCell(typedCell, typedItem);
    } else if (type == ITEMS::GENERIC_MENU_ITEM()) {
        std::shared_ptr<MenuRowViewCell> typedCell;
        std::shared_ptr<MenuRowListItem> typedItem;
        if (cast(cell, item, typedCell, typedItem)) return configureMenuRowCell(typedCell, typedItem);
    } else if (type == ITEMS::ACTION_MENU_ITEM()) {
        std::shared_ptr<MenuActionRowViewCell> typedCell;
        std::shared_ptr<MenuActionRowListItem> typedItem;
        if (cast(cell, item, typedCell, typedItem)) return configureActionRowCell(typedCell, typedItem);
    } else if (type == ITEMS::SUBICON_MENU_ITEM()) {
        std::shared_ptr<MenuSubIconRowViewCell> typedCell;
        std::shared_ptr<MenuSubIconRowListItem> typedItem;
        if (cast(cell, item, typedCell, typedItem)) return configureSubIconRowCell(typedCell, typedItem);
    }
    logUnhandled(type);
}

void PolicyEditorListViewControllerDelegate::configureSectionHeaderCell(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    ListPagesStyler::styleSettingsSectionHeaderCell(cell);
}

void PolicyEditorListViewControllerDelegate::configureMenuRowCell(
    const std::shared_ptr<MenuRowViewCell>& cell, const std::shared_ptr<MenuRowListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->primaryText());
    if (auto secondary = cell->secondaryTextLabel()) secondary->setText(item->secondaryText().value_or(""));
    if (auto icon = cell->iconImageView()) icon->setImage(UIImage::imageNamed("row-arrow"));
    cell->setSeparatorLineVisibility(!item->isSectionFooter());
    ListPagesStyler::styleMenuRowCell(cell, item->isSectionHeader(), item->isSectionFooter());
}

void PolicyEditorListViewControllerDelegate::configureActionRowCell(
    const std::shared_ptr<MenuActionRowViewCell>& cell, const std::shared_ptr<MenuActionRowListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    cell->updateTitleColor(item->iconName());
    if (auto icon = cell->iconImageView()) icon->setImage(UIImage::imageNamed(item->iconName()));
    ListPagesStyler::styleActionRowCell(cell);
}

void PolicyEditorListViewControllerDelegate::configureSubIconRowCell(
    const std::shared_ptr<MenuSubIconRowViewCell>& cell,
    const std::shared_ptr<MenuSubIconRowListItem>& item) {
    if (auto secondary = cell->secondaryImageView())
        secondary->setImage(UIImage::imageNamed(item->secondaryIconName()));
    configureMenuRowCell(cell, item);
}
