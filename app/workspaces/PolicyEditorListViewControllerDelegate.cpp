/*
 * Maps the four row types of an editor menu to cell classes and filling methods, and lets the
 * table size its rows by content. Each filling method copies the item's texts and icons into the
 * cell and then applies a shared style. Rows with a second icon go through the plain menu row's
 * method as well, so the two kinds stay alike.
 */
#include "app/workspaces/PolicyEditorListViewControllerDelegate.h"

#include "app/lists/ListRowKinds.h"
#include "app/lists/MenuActionRowListItem.h"
#include "app/lists/MenuActionRowViewCell.h"
#include "app/lists/MenuRowListItem.h"
#include "app/lists/MenuRowViewCell.h"
#include "app/lists/MenuSubIconRowListItem.h"
#include "app/lists/MenuSubIconRowViewCell.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(PolicyEditorListViewControllerDelegate);

const ListRowKinds& PolicyEditorListViewControllerDelegate::rowKinds() const {
    using Self = PolicyEditorListViewControllerDelegate;
    // Built on the first call and shared by all instances. The type names come from functions with
    // local statics, so they are ready whenever this first runs.
    static const ListRowKinds kinds =
        ListRowKinds({
                         ListRowKinds::row(ITEMS::GENERIC_SECTION_HEADER(), "SectionHeaderViewCell", 200,
                                           &Self::configureSectionHeaderCell),
                         ListRowKinds::row(ITEMS::GENERIC_MENU_ITEM(), "MenuRowViewCell", 200,
                                           &Self::configureMenuRowCell),
                         ListRowKinds::row(ITEMS::ACTION_MENU_ITEM(), "MenuActionRowViewCell", 200,
                                           &Self::configureActionRowCell),
                         ListRowKinds::row(ITEMS::SUBICON_MENU_ITEM(), "MenuSubIconRowViewCell", 200,
                                           &Self::configureSubIconRowCell),
                     })
            .setOtherTypesHeight(200);
    return kinds;
}
int PolicyEditorListViewControllerDelegate::sectionSpacing() {
    return 0;
}

void PolicyEditorListViewControllerDelegate::didCreateTableView(
    const std::shared_ptr<UITableView>& tableView) {
    tableView_ = tableView;
    // Automatic dimension takes each height from the cell's constraints, so the 200 given in
    // rowKinds is only an estimate used until a row is measured. A null table is stored but not
    // touched.
    if (tableView_) tableView_->setRowHeight(UITableViewAutomaticDimension);
}

void PolicyEditorListViewControllerDelegate::configureSectionHeaderCell(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    ListPagesStyler::styleSettingsSectionHeaderCell(cell);
}

void PolicyEditorListViewControllerDelegate::configureMenuRowCell(
    const std::shared_ptr<MenuRowViewCell>& cell, const std::shared_ptr<MenuRowListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->primaryText());
    // A missing second text becomes empty text, so a reused cell does not keep the one from
    // another row.
    if (auto secondary = cell->secondaryTextLabel()) secondary->setText(item->secondaryText().value_or(""));
    // The arrow is the same for each menu row and does not come from the item.
    if (auto icon = cell->iconImageView()) icon->setImage(UIImage::imageNamed("row-arrow"));
    // The flag is inverted: a section footer ends its card and has no line under it.
    cell->setSeparatorLineVisibility(!item->isSectionFooter());
    // Both flags are passed because a row can be header and footer at once, as when it is alone in
    // its section.
    ListPagesStyler::styleMenuRowCell(cell, item->isSectionHeader(), item->isSectionFooter());
}

void PolicyEditorListViewControllerDelegate::configureActionRowCell(
    const std::shared_ptr<MenuActionRowViewCell>& cell, const std::shared_ptr<MenuActionRowListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    // The title's colour is chosen from the icon's name, so changing an action's icon name can
    // change its text colour too.
    cell->updateTitleColor(item->iconName());
    if (auto icon = cell->iconImageView()) icon->setImage(UIImage::imageNamed(item->iconName()));
    ListPagesStyler::styleActionRowCell(cell);
}

void PolicyEditorListViewControllerDelegate::configureSubIconRowCell(
    const std::shared_ptr<MenuSubIconRowViewCell>& cell,
    const std::shared_ptr<MenuSubIconRowListItem>& item) {
    if (auto secondary = cell->secondaryImageView())
        secondary->setImage(UIImage::imageNamed(item->secondaryIconName()));
    // The item and cell are passed on as their menu row base types, which fills the texts, arrow,
    // separator and card style. The call is virtual, so an override of configureMenuRowCell also
    // changes these rows.
    configureMenuRowCell(cell, item);
}
