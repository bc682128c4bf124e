#include "app/account/settings/SettingsListViewControllerDelegate.h"

#include "app/account/settings/AccountHeaderListItem.h"
#include "app/account/settings/AccountHeaderViewCell.h"
#include "app/account/settings/RequiredRowKeys.h"
#include "app/lists/GenericToggleListItem.h"
#include "app/lists/GenericToggleViewCell.h"
#include "app/lists/ListItemReader.h"
#include "app/lists/MenuActionRowListItem.h"
#include "app/lists/MenuActionRowViewCell.h"
#include "app/lists/MenuRowListItem.h"
#include "app/lists/MenuRowViewCell.h"
#include "app/lists/MenuSectionDetailedHeaderListItem.h"
#include "app/lists/MenuSectionDetailedHeaderViewCell.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/workspaces/PolicyListItem.h"
#include "app/workspaces/PolicyViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(SettingsListViewControllerDelegate);

namespace {
using ITEMS = SettingsListViewControllerDelegate::ITEMS;
using Kind = RequiredRowKeys::Kind;

struct RowKind {
    const std::string& type;
    const char* nib;
    int estimatedHeight;
};

// In the order a type is tested.
const RowKind kRowKinds[] = {
    {ITEMS::ACCOUNT_HEADER, "AccountHeaderViewCell", 190},
    {ITEMS::SECTION_HEADER, "SectionHeaderViewCell", 40},
    {ITEMS::MENU_ITEM, "MenuRowViewCell", 65},
    {ITEMS::TOGGLE_MENU_ITEM, "GenericToggleViewCell", 65},
    {ITEMS::ACTION_MENU_ITEM, "MenuActionRowViewCell", 88},
    {ITEMS::POLICY_ITEM, "PolicyViewCell", 80},
    {ITEMS::DETAILS_ITEM, "MenuSectionDetailedHeaderViewCell", 105},
};

constexpr double kVersionBottomMargin = 15;
constexpr double kActionTitleFontSize = 14;

void logUnknownType(const std::string& type) {
    DAVOLogManager::logHmmm("Unable to find proper handler for cell of type '" + type + "'");
}

ScriptValue scriptFunction(const Value& function) {
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}

// The row model of a known type whose required keys are all there, else nothing. The header's
// callback may be absent: calling an absent function does nothing.
std::shared_ptr<BaseListItem> makeRow(const std::string& type, const Value& model) {
    if (type == ITEMS::ACCOUNT_HEADER) {
        if (!RequiredRowKeys::present(model, {{"displayName", Kind::String},
                                              {"email", Kind::String},
                                              {"avatarImageURL", Kind::String},
                                              {"isInDelegateMode", Kind::Boolean}}))
            return nullptr;
        return std::make_shared<AccountHeaderListItem>(model);
    }
    if (type == ITEMS::SECTION_HEADER) {
        if (!RequiredRowKeys::present(model, {{"title", Kind::String}})) return nullptr;
        return std::make_shared<SectionHeaderListItem>(model);
    }
    if (type == ITEMS::MENU_ITEM) {
        if (!RequiredRowKeys::present(model, {{"primaryText", Kind::String},
                                              {"isSectionHeader", Kind::Boolean},
                                              {"isSectionFooter", Kind::Boolean}}))
            return nullptr;
        return std::make_shared<MenuRowListItem>(model);
    }
    if (type == ITEMS::TOGGLE_MENU_ITEM) {
        // "hasViolation" is the expense page's; this page never reads it.
        if (!RequiredRowKeys::present(
                model, {{"isSectionHeader", Kind::Boolean}, {"isSectionFooter", Kind::Boolean}}))
            return nullptr;
        return std::make_shared<GenericToggleListItem>(model);
    }
    if (type == ITEMS::ACTION_MENU_ITEM) {
        if (!RequiredRowKeys::present(model, {{"title", Kind::String}, {"iconName", Kind::String}}))
            return nullptr;
        return std::make_shared<MenuActionRowListItem>(model);
    }
    if (type == ITEMS::POLICY_ITEM) {
        if (!RequiredRowKeys::present(model, {{"name", Kind::String},
                                              {"iconName", Kind::String},
                                              {"actionButtonText", Kind::String},
                                              {"isActivePolicy", Kind::Boolean},
                                              {"shouldShowActionButton", Kind::Boolean},
                                              {"shouldShowArrowIcon", Kind::Boolean}}))
            return nullptr;
        return std::make_shared<PolicyListItem>(model);
    }
    if (type == ITEMS::DETAILS_ITEM) {
        if (!RequiredRowKeys::present(model, {{"title", Kind::String}, {"description", Kind::String}}))
            return nullptr;
        return std::make_shared<MenuSectionDetailedHeaderListItem>(model);
    }
    return nullptr;
}

// Calls the row operation when the cell and the row are of the operation's classes.
template <class Cell, class Item, class Delegate>
bool fill(Delegate& delegate,
          void (Delegate::*operation)(const std::shared_ptr<Cell>&, const std::shared_ptr<Item>&),
          const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item) {
    auto typedCell = std::dynamic_pointer_cast<Cell>(cell);
    auto typedItem = std::dynamic_pointer_cast<Item>(item);
    if (!typedCell || !typedItem) return false;
    (delegate.*operation)(typedCell, typedItem);
    return true;
}
}  // namespace

int SettingsListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    for (const RowKind& kind : kRowKinds) {
        if (kind.type == type) return kind.estimatedHeight;
    }
    logUnknownType(type);
    return 0;
}

int SettingsListViewControllerDelegate::sectionSpacing() {
    return 0;
}

int SettingsListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

int SettingsListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

void SettingsListViewControllerDelegate::viewDidLayoutSubviews() {
    layOutBackgroundView();
}

void SettingsListViewControllerDelegate::didCreateTableView(const std::shared_ptr<UITableView>& tableView) {
    tableView_ = tableView;
    backgroundView_ = std::make_shared<UIView>();
    layOutBackgroundView();
    if (tableView_) tableView_->insertSubviewAtIndex(backgroundView_, 0);
}

void SettingsListViewControllerDelegate::layOutBackgroundView() {
    if (!tableView_ || !backgroundView_) return;
    // One screen high above the content, so a pull past the top shows it, not a gap.
    backgroundView_->setFrame(
        CGRect(0, 0, tableView_->frame().width(), -UIScreen::mainScreen().bounds().height()));
}

void SettingsListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    for (const RowKind& kind : kRowKinds) tableView->registerNib(UINib::nibWithNibName(kind.nib), kind.type);
}

std::shared_ptr<BaseListItem> SettingsListViewControllerDelegate::makeListItem(const Value& model) {
    std::string type = ListItemReader::requiredString(model, "type");
    auto row = makeRow(type, model);
    if (!row) logUnknownType(type);
    return row;
}

void SettingsListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                   const std::shared_ptr<BaseListItem>& item, bool) {
    std::string type = item ? item->type() : "";
    bool filled = false;
    if (type == ITEMS::ACCOUNT_HEADER) {
        filled = fill(*this, &SettingsListViewControllerDelegate::configureAccountHeaderCell, cell, item);
    } else if (type == ITEMS::SECTION_HEADER) {
        filled =
            fill(*this, &SettingsListViewControllerDelegate::configureSettingsSectionHeaderCell, cell, item);
    } else if (type == ITEMS::MENU_ITEM) {
        filled = fill(*this, &SettingsListViewControllerDelegate::configureMenuRowCell, cell, item);
    } else if (type == ITEMS::TOGGLE_MENU_ITEM) {
        filled = fill(*this, &SettingsListViewControllerDelegate::configureToggleRowCell, cell, item);
    } else if (type == ITEMS::ACTION_MENU_ITEM) {
        filled = fill(*this, &SettingsListViewControllerDelegate::configureActionRowCell, cell, item);
    } else if (type == ITEMS::POLICY_ITEM) {
        filled = fill(*this, &SettingsListViewControllerDelegate::configurePolicyCell, cell, item);
    } else if (type == ITEMS::DETAILS_ITEM) {
        filled = fill(*this, &SettingsListViewControllerDelegate::configureDetailsCell, cell, item);
    }
    if (!filled) logUnknownType(type);
}

void SettingsListViewControllerDelegate::configureAccountHeaderCell(
    const std::shared_ptr<AccountHeaderViewCell>& cell, const std::shared_ptr<AccountHeaderListItem>& item) {
    cell->setAvatar(item->avatarImageURL());
    if (auto name = cell->displayNameLabel()) name->setText(item->displayName());
    if (auto email = cell->emailLabel()) email->setText(item->email());
    cell->setOnEditProfileCallback(scriptFunction(item->onEditProfileTapped()));
    ListPagesStyler::styleAccountHeaderCell(cell);
    cell->setIsInDelegateMode(item->isInDelegateMode());
}

void SettingsListViewControllerDelegate::configureSettingsSectionHeaderCell(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    bool isVersion = item->controllerID() == "version";
    if (auto title = cell->titleLabel()) {
        title->setText(item->title());
        title->setTextAlignment(isVersion ? NSTextAlignment::Center : NSTextAlignment::Left);
    }
    ListPagesStyler::styleSettingsSectionHeaderCell(cell);
    if (auto bottom = cell->bottomMarginConstraint())
        bottom->setConstant(isVersion ? kVersionBottomMargin : 0);
}

void SettingsListViewControllerDelegate::configureMenuRowCell(const std::shared_ptr<MenuRowViewCell>& cell,
                                                              const std::shared_ptr<MenuRowListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->primaryText());
    if (auto secondary = cell->secondaryTextLabel()) {
        secondary->setText(item->secondaryText().value_or(""));
        secondary->setTextColor(UIColorTallyvane::textSupporting());
    }
    if (auto icon = cell->iconImageView()) {
        icon->setImage(UIImage::imageNamed("row-arrow"));
        icon->setHidden(!item->isSelectable());
    }
    cell->setSeparatorLineVisibility(!item->isSectionFooter());
    ListPagesStyler::styleMenuRowCell(cell, item->isSectionHeader(), item->isSectionFooter());
}

void SettingsListViewControllerDelegate::configureToggleRowCell(
    const std::shared_ptr<GenericToggleViewCell>& cell, const std::shared_ptr<GenericToggleListItem>& item) {
    ListPagesStyler::styleToggleRowCell(cell, item->isSectionHeader(), item->isSectionFooter());
    if (auto title = cell->titleLabel()) title->setText(item->title().value_or(""));
    cell->setOnToggleChangedCallback(scriptFunction(item->onToggleChangedCallback()));
    cell->setOnRowSelectedCallback(scriptFunction(item->onRowSelectedCallback()));
    // A reused cell must not keep the previous row's position.
    cell->setToggleState(item->toggleState().value_or(false));
    cell->setSeparatorLineVisibility(!item->isSectionFooter());
}

void SettingsListViewControllerDelegate::configureActionRowCell(
    const std::shared_ptr<MenuActionRowViewCell>& cell, const std::shared_ptr<MenuActionRowListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    if (auto icon = cell->iconImageView()) icon->setImage(UIImage::imageNamed(item->iconName()));
    cell->updateTitleColor(item->iconName());
    ListPagesStyler::styleActionRowCell(cell);
}

void SettingsListViewControllerDelegate::configurePolicyCell(const std::shared_ptr<PolicyViewCell>& cell,
                                                             const std::shared_ptr<PolicyListItem>& item) {
    if (auto name = cell->policyNameLabel()) name->setText(item->name());
    cell->setIcon(item->iconName());
    cell->setIsActivePolicy(item->isActivePolicy());
    cell->setShouldShowArrowIcon(item->shouldShowArrowIcon());
    auto button = cell->policyActionButton();
    if (button) button->setHidden(!item->shouldShowActionButton());
    cell->setActionButtonTitle(item->actionButtonText());
    cell->setOnActionSelectedCallback(scriptFunction(item->onActionSelectedCallback()));
    cell->setOnIconSelectedCallback(scriptFunction(item->onIconSelectedCallback()));
    if (button) button->titleLabel()->setFont(UIFontTallyvane::appFontRegularOfSize(kActionTitleFontSize));
    ListPagesStyler::styleCardBodyCell(cell);
}

void SettingsListViewControllerDelegate::configureDetailsCell(
    const std::shared_ptr<MenuSectionDetailedHeaderViewCell>& cell,
    const std::shared_ptr<MenuSectionDetailedHeaderListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    if (auto description = cell->descriptionLabel()) description->setText(item->description());
    ListPagesStyler::styleCardTopRowCell(cell);
}
