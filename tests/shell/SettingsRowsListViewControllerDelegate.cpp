#include "tests/shell/SettingsRowsListViewControllerDelegate.h"

#include "app/lists/ContactViewCell.h"
#include "app/lists/GenericAvatarSelectorListItem.h"
#include "app/lists/GenericAvatarSelectorViewCell.h"
#include "app/lists/ListItemReader.h"
#include "app/lists/MenuActionRowListItem.h"
#include "app/lists/MenuActionRowViewCell.h"
#include "app/lists/MenuRowListItem.h"
#include "app/lists/MenuRowViewCell.h"
#include "app/lists/MenuSectionDetailedHeaderListItem.h"
#include "app/lists/MenuSectionDetailedHeaderViewCell.h"
#include "app/lists/MenuSectionHeaderListItem.h"
#include "app/lists/MenuSectionHeaderViewCell.h"
#include "app/lists/MenuSubIconRowListItem.h"
#include "app/lists/MenuSubIconRowViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/workspaces/PolicyStyler.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/TestPageListViewControllerDelegate.h"

TALLYVANE_REGISTER_CLASS(SettingsRowsListViewControllerDelegate);

namespace {
ScriptValue callback(const Value& function) {
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}

const std::pair<const char*, const char*> kCells[] = {
    {"MenuRowViewCell", "generic_menu_item"},
    {"MenuSubIconRowViewCell", "subicon_menu_item"},
    {"MenuActionRowViewCell", "action_menu_item"},
    {"MenuSectionHeaderViewCell", "menu_section_header"},
    {"MenuSectionDetailedHeaderViewCell", "details_item"},
    {"ContactViewCell", "contact"},
    {"GenericAvatarSelectorViewCell", "generic.avatar_selector"},
};

// The settings page's fill; the workspace editor's for subicon rows (arrow always shown).
void fillMenuRow(const std::shared_ptr<MenuRowViewCell>& menu, const MenuRowListItem& row,
                 bool isSettingsPage) {
    menu->titleLabel()->setText(row.primaryText());
    menu->secondaryTextLabel()->setText(row.secondaryText().value_or(""));
    if (isSettingsPage) menu->secondaryTextLabel()->setTextColor(UIColorTallyvane::textSupporting());
    menu->iconImageView()->setImage(UIImage::imageNamed("row-arrow"));
    if (isSettingsPage) menu->iconImageView()->setHidden(!row.isSelectable());
    menu->setSeparatorLineVisibility(!row.isSectionFooter());
    ListPagesStyler::styleMenuRowCell(menu, row.isSectionHeader(), row.isSectionFooter());
}
}  // namespace

void SettingsRowsListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    for (const auto& [nib, type] : kCells) tableView->registerNib(UINib::nibWithNibName(nib), type);
}

std::shared_ptr<BaseListItem> SettingsRowsListViewControllerDelegate::makeListItem(const Value& model) {
    const Value* type = model.find("type");
    std::string name = type && type->isString() ? type->asString() : "";
    if (name == "generic_menu_item") return std::make_shared<MenuRowListItem>(model);
    if (name == "subicon_menu_item") return std::make_shared<MenuSubIconRowListItem>(model);
    if (name == "action_menu_item") return std::make_shared<MenuActionRowListItem>(model);
    if (name == "menu_section_header") return std::make_shared<MenuSectionHeaderListItem>(model);
    if (name == "details_item") return std::make_shared<MenuSectionDetailedHeaderListItem>(model);
    if (name == "generic.avatar_selector") return std::make_shared<GenericAvatarSelectorListItem>(model);
    return std::make_shared<TestListItem>(model);
}

void SettingsRowsListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                       const std::shared_ptr<BaseListItem>& item, bool) {
    if (auto subIcon = std::dynamic_pointer_cast<MenuSubIconRowViewCell>(cell)) {
        auto row = std::static_pointer_cast<MenuSubIconRowListItem>(item);
        fillMenuRow(subIcon, *row, false);
        subIcon->secondaryImageView()->setImage(UIImage::imageNamed(row->secondaryIconName()));
    } else if (auto menu = std::dynamic_pointer_cast<MenuRowViewCell>(cell)) {
        fillMenuRow(menu, *std::static_pointer_cast<MenuRowListItem>(item), true);
    } else if (auto action = std::dynamic_pointer_cast<MenuActionRowViewCell>(cell)) {
        auto row = std::static_pointer_cast<MenuActionRowListItem>(item);
        action->titleLabel()->setText(row->title());
        action->iconImageView()->setImage(UIImage::imageNamed(row->iconName()));
        action->updateTitleColor(row->iconName());
        ListPagesStyler::styleActionRowCell(action);
    } else if (auto header = std::dynamic_pointer_cast<MenuSectionHeaderViewCell>(cell)) {
        auto row = std::static_pointer_cast<MenuSectionHeaderListItem>(item);
        header->title()->setText(row->title());
        header->actionButton()->setHidden(!row->shouldShowActionButton());
        auto icon = UIImage::imageNamed(row->actionButtonIcon().value_or(""));
        header->actionButton()->setBackgroundImage(
            icon ? icon->imageWithRenderingMode(UIImageRenderingMode::AlwaysTemplate) : nullptr,
            UIControlStateNormal);
        header->actionButton()->setTintColor(UIColorTallyvane::icon());
        header->setOnActionButtonTappedCallback(
            row->shouldShowActionButton() ? callback(row->onActionButtonTappedCallback()) : ScriptValue());
        if (row->isOnlyRow()) {
            PolicyStyler::stylePolicyCardRowCell(header);
        } else {
            ListPagesStyler::styleCardTopRowCell(header);
        }
        header->separatorView()->setHidden(row->isOnlyRow());
    } else if (auto details = std::dynamic_pointer_cast<MenuSectionDetailedHeaderViewCell>(cell)) {
        auto row = std::static_pointer_cast<MenuSectionDetailedHeaderListItem>(item);
        details->titleLabel()->setText(row->title());
        details->descriptionLabel()->setText(row->description());
        ListPagesStyler::styleCardTopRowCell(details);
    } else if (auto contact = std::dynamic_pointer_cast<ContactViewCell>(cell)) {
        // The attendee picker's contact model reads these keys.
        Value data = item->data();
        contact->setAvatar(ListItemReader::requiredString(data, "gravatarThumbnailURL"));
        contact->displayNameLabel()->setText(ListItemReader::requiredString(data, "displayName"));
        contact->setSelected(ListItemReader::requiredBool(data, "isSelected"));
        contact->setHasExtraTopPadding(ListItemReader::requiredBool(data, "hasExtraTopPadding"));
    } else if (auto avatar = std::dynamic_pointer_cast<GenericAvatarSelectorViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericAvatarSelectorListItem>(item);
        avatar->loadAvatar(row->avatar());
        auto picture = avatar->avatar();
        picture->layer()->setCornerRadius(picture->frame().width() / 2);
        picture->setClipsToBounds(true);
        avatar->setOnAvatarTapCallback(callback(row->onAvatarTapCallback()));
        avatar->setOnImageRemovedCallback(callback(row->onImageRemovedCallback()));
        avatar->setDefaultAvatar(row->defaultAvatar());
    }
}
