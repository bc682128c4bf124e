/*
 * Describes the page's rows in one table and fills their cells. Each entry of the table ties a row
 * type to a cell, a height, the method that fills it and the keys its row must carry. A fill
 * copies the item's values into the cell, skips labels the cell does not provide, and hands the
 * cell to ListPagesStyler. Apart from the rows, the delegate keeps the table and a background
 * view; both are set in didCreateTableView, and later layout passes only resize the background.
 */
#include "app/account/settings/SettingsListViewControllerDelegate.h"

#include "app/account/settings/AccountHeaderListItem.h"
#include "app/account/settings/AccountHeaderViewCell.h"
#include "app/lists/GenericToggleListItem.h"
#include "app/lists/GenericToggleViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/MenuActionRowListItem.h"
#include "app/lists/MenuActionRowViewCell.h"
#include "app/lists/MenuRowListItem.h"
#include "app/lists/MenuRowViewCell.h"
#include "app/lists/MenuSectionDetailedHeaderListItem.h"
#include "app/lists/MenuSectionDetailedHeaderViewCell.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/runtime/ScriptDataReader.h"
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
using Self = SettingsListViewControllerDelegate;
using ITEMS = Self::ITEMS;
using Holds = ScriptDataReader::Kind;

constexpr double kVersionBottomMargin = 15;
constexpr double kActionTitleFontSize = 14;

// Anything that is not a script value becomes an empty ScriptValue. The fills pass that on instead
// of skipping the setter, so a reused cell does not go on calling the previous row's function.
ScriptValue scriptFunction(const Value& function) {
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}
}  // namespace

// In the order a type is tested. The header's callback may be absent: calling an absent function
// does nothing. "hasViolation" of the switch rows is the expense page's; this page never reads it.
const ListRowKinds& SettingsListViewControllerDelegate::rowKinds() const {
    static const std::string kHandler = "Unable to find proper handler for cell of type";
    // Built on the first call and shared by every instance afterwards, so nothing in it may depend
    // on the state of one delegate. Adding a key to a row's list makes that row disappear whenever
    // the scripts omit the key. Values that may be absent, such as a menu row's secondary text or
    // a switch row's title and state, are therefore not listed, and the fills give them a default.
    static const ListRowKinds kinds =
        ListRowKinds(
            {
                ListRowKinds::row(ITEMS::ACCOUNT_HEADER, "AccountHeaderViewCell", 190,
                                  &Self::configureAccountHeaderCell,
                                  {{"displayName", Holds::Text},
                                   {"email", Holds::Text},
                                   {"avatarImageURL", Holds::Text},
                                   {"isInDelegateMode", Holds::Flag}}),
                ListRowKinds::row(ITEMS::SECTION_HEADER, "SectionHeaderViewCell", 40,
                                  &Self::configureSettingsSectionHeaderCell, {{"title", Holds::Text}}),
                ListRowKinds::row(ITEMS::MENU_ITEM, "MenuRowViewCell", 65, &Self::configureMenuRowCell,
                                  {{"primaryText", Holds::Text},
                                   {"isSectionHeader", Holds::Flag},
                                   {"isSectionFooter", Holds::Flag}}),
                ListRowKinds::row(ITEMS::TOGGLE_MENU_ITEM, "GenericToggleViewCell", 65,
                                  &Self::configureToggleRowCell,
                                  {{"isSectionHeader", Holds::Flag}, {"isSectionFooter", Holds::Flag}}),
                ListRowKinds::row(ITEMS::ACTION_MENU_ITEM, "MenuActionRowViewCell", 88,
                                  &Self::configureActionRowCell,
                                  {{"title", Holds::Text}, {"iconName", Holds::Text}}),
                ListRowKinds::row(ITEMS::POLICY_ITEM, "PolicyViewCell", 80, &Self::configurePolicyCell,
                                  {{"name", Holds::Text},
                                   {"iconName", Holds::Text},
                                   {"actionButtonText", Holds::Text},
                                   {"isActivePolicy", Holds::Flag},
                                   {"shouldShowActionButton", Holds::Flag},
                                   {"shouldShowArrowIcon", Holds::Flag}}),
                ListRowKinds::row(ITEMS::DETAILS_ITEM, "MenuSectionDetailedHeaderViewCell", 105,
                                  &Self::configureDetailsCell,
                                  {{"title", Holds::Text}, {"description", Holds::Text}}),
            })
            .setMissingKeys(ListRowKinds::MissingKeys::LeaveRowOut)
            .setOtherTypes(ListRowKinds::OtherTypes::LeftOut)
            .setUnknownHeightLine(kHandler);
    return kinds;
}

int SettingsListViewControllerDelegate::sectionSpacing() {
    return 0;
}

// A width known only after layout, or changed by it, reaches the background view here. A pass that
// comes before the table exists changes nothing.
void SettingsListViewControllerDelegate::viewDidLayoutSubviews() {
    layOutBackgroundView();
}

// The table and the new view must both be stored before the layout call, which returns early if
// either is null. With a null table the view is still created, but it is neither sized nor
// inserted.
void SettingsListViewControllerDelegate::didCreateTableView(const std::shared_ptr<UITableView>& tableView) {
    tableView_ = tableView;
    backgroundView_ = std::make_shared<UIView>();
    layOutBackgroundView();
    if (tableView_) tableView_->insertSubviewAtIndex(backgroundView_, 0);
}

// The negative height makes the frame extend upwards from the content's top edge. For a table 400
// wide on a screen 800 high the frame is (0, 0, 400, -800), which covers y from -800 to 0 and so
// overlaps no row.
void SettingsListViewControllerDelegate::layOutBackgroundView() {
    if (!tableView_ || !backgroundView_) return;
    // One screen high above the content, so a pull past the top shows it, not a gap.
    backgroundView_->setFrame(
        CGRect(0, 0, tableView_->frame().width(), -UIScreen::mainScreen().bounds().height()));
}

void SettingsListViewControllerDelegate::configureAccountHeaderCell(
    const std::shared_ptr<AccountHeaderViewCell>& cell, const std::shared_ptr<AccountHeaderListItem>& item) {
    cell->setAvatar(item->avatarImageURL());
    if (auto name = cell->displayNameLabel()) name->setText(item->displayName());
    if (auto email = cell->emailLabel()) email->setText(item->email());
    // The callback is not among the required keys, so a header without one is still shown.
    cell->setOnEditProfileCallback(scriptFunction(item->onEditProfileTapped()));
    ListPagesStyler::styleAccountHeaderCell(cell);
    // Set after the styler has run, so what the mode changes on the cell is applied last.
    cell->setIsInDelegateMode(item->isInDelegateMode());
}

void SettingsListViewControllerDelegate::configureSettingsSectionHeaderCell(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    // The row's controller ID, not its title, selects the version layout, so the title can be any
    // text.
    bool isVersion = item->controllerID() == "version";
    if (auto title = cell->titleLabel()) {
        title->setText(item->title());
        // Both cases are written out because a cell that last showed the version row would
        // otherwise stay centred.
        title->setTextAlignment(isVersion ? NSTextAlignment::Center : NSTextAlignment::Left);
    }
    ListPagesStyler::styleSettingsSectionHeaderCell(cell);
    // The 0 matters as much as the 15: it takes the margin away again when the version row's cell
    // is reused for an ordinary header.
    if (auto bottom = cell->bottomMarginConstraint())
        bottom->setConstant(isVersion ? kVersionBottomMargin : 0);
}

void SettingsListViewControllerDelegate::configureMenuRowCell(const std::shared_ptr<MenuRowViewCell>& cell,
                                                              const std::shared_ptr<MenuRowListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->primaryText());
    if (auto secondary = cell->secondaryTextLabel()) {
        // An absent secondary text is written as an empty string, which clears the text left by
        // the cell's previous row.
        secondary->setText(item->secondaryText().value_or(""));
        secondary->setTextColor(UIColorTallyvane::textSupporting());
    }
    if (auto icon = cell->iconImageView()) {
        icon->setImage(UIImage::imageNamed("row-arrow"));
        // The arrow marks rows that can be selected. The image is set either way and only its
        // visibility depends on the row.
        icon->setHidden(!item->isSelectable());
    }
    // The last row of a group has no separator, as no row of the same group follows it.
    cell->setSeparatorLineVisibility(!item->isSectionFooter());
    ListPagesStyler::styleMenuRowCell(cell, item->isSectionHeader(), item->isSectionFooter());
}

void SettingsListViewControllerDelegate::configureToggleRowCell(
    const std::shared_ptr<GenericToggleViewCell>& cell, const std::shared_ptr<GenericToggleListItem>& item) {
    ListPagesStyler::styleToggleRowCell(cell, item->isSectionHeader(), item->isSectionFooter());
    // The title is optional for this type, so a row without one is shown with an empty label
    // rather than left out.
    if (auto title = cell->titleLabel()) title->setText(item->title().value_or(""));
    cell->setOnToggleChangedCallback(scriptFunction(item->onToggleChangedCallback()));
    cell->setOnRowSelectedCallback(scriptFunction(item->onRowSelectedCallback()));
    // A reused cell must not keep the previous row's position.
    cell->setToggleState(item->toggleState().value_or(false));
    // The same rule as for menu rows: a section's footer row draws no line below itself.
    cell->setSeparatorLineVisibility(!item->isSectionFooter());
}

void SettingsListViewControllerDelegate::configureActionRowCell(
    const std::shared_ptr<MenuActionRowViewCell>& cell, const std::shared_ptr<MenuActionRowListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    if (auto icon = cell->iconImageView()) icon->setImage(UIImage::imageNamed(item->iconName()));
    // The icon name also decides the title's colour, so renaming an icon can change how the text
    // looks.
    cell->updateTitleColor(item->iconName());
    ListPagesStyler::styleActionRowCell(cell);
}

void SettingsListViewControllerDelegate::configurePolicyCell(const std::shared_ptr<PolicyViewCell>& cell,
                                                             const std::shared_ptr<PolicyListItem>& item) {
    if (auto name = cell->policyNameLabel()) name->setText(item->name());
    cell->setIcon(item->iconName());
    cell->setIsActivePolicy(item->isActivePolicy());
    cell->setShouldShowArrowIcon(item->shouldShowArrowIcon());
    // Fetched once and tested at both uses, because the cell may have no button. The other setters
    // go through the cell and run either way.
    auto button = cell->policyActionButton();
    if (button) button->setHidden(!item->shouldShowActionButton());
    // The title is set even when the button is hidden, so a reused cell never holds the previous
    // policy's text.
    cell->setActionButtonTitle(item->actionButtonText());
    // The button and the icon have separate callbacks, and either may be absent without affecting
    // the other.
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
    // This row takes the top-row style of a card, while policy rows take the body style, so a
    // details row placed above policy rows forms one card with them.
    ListPagesStyler::styleCardTopRowCell(cell);
}
