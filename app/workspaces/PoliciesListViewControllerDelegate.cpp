/*
 * Maps the row types of the workspace lists to cell classes, estimated heights and the methods
 * that fill the cells. Each of those methods copies the item's texts and script functions into the
 * cell and then picks a card style from the item's place in its section. Cells may be reused for
 * other rows, so hidden flags and functions are set both ways instead of only when they apply.
 */
#include "app/workspaces/PoliciesListViewControllerDelegate.h"

#include "app/lists/ListRowKinds.h"
#include "app/lists/MenuSectionHeaderListItem.h"
#include "app/lists/MenuSectionHeaderViewCell.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/workspaces/PolicyListItem.h"
#include "app/workspaces/PolicyViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(PoliciesListViewControllerDelegate);

namespace {
// Anything that is not a script function becomes an empty ScriptValue, so callers can pass an
// absent callback straight on.
ScriptValue scriptFunction(const Value& function) {
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}
}  // namespace

int PoliciesListViewControllerDelegate::sectionSpacing() {
    return 0;
}

const ListRowKinds& PoliciesListViewControllerDelegate::rowKinds() const {
    using Self = PoliciesListViewControllerDelegate;
    // The table is made on the first call and kept for the life of the program. Derived pages such
    // as the group list extend a copy of these kinds, so a change here reaches them too.
    static const ListRowKinds kinds =
        ListRowKinds({
                         ListRowKinds::row(POLICY_CELL_ID, "PolicyViewCell", 80, &Self::configurePolicyCell),
                         ListRowKinds::row(MENU_SECTION_HEADER, "MenuSectionHeaderViewCell", 60,
                                           &Self::configureMenuSectionHeaderCell),
                         ListRowKinds::row(SECTION_HEADER, "SectionHeaderViewCell", 20,
                                           &Self::configureSectionHeaderCell),
                     })
            .setOtherTypesHeight(10)
            .setUnfilledLine("Unable to find proper handled for cell of type");
    return kinds;
}
void PoliciesListViewControllerDelegate::configurePolicyCell(const std::shared_ptr<PolicyViewCell>& cell,
                                                             const std::shared_ptr<PolicyListItem>& item) {
    if (auto name = cell->policyNameLabel()) name->setText(item->name());
    if (auto button = cell->policyActionButton()) button->setHidden(!item->shouldShowActionButton());
    cell->setIcon(item->iconName());
    // Both functions are set on every pass, even when empty, so a reused cell cannot run the
    // function of the row it showed before.
    cell->setOnIconSelectedCallback(scriptFunction(item->onIconSelectedCallback()));
    cell->setOnActionSelectedCallback(scriptFunction(item->onActionSelectedCallback()));
    cell->setIsActivePolicy(item->isActivePolicy());
    // The footer is the last segment of a card, so it gets the bottom style and no separator. With
    // footer flags false, false, true, the first two rows have separators and the third closes the
    // card.
    bool isFooter = item->isSectionFooter();
    if (auto separator = cell->separatorView()) separator->setHidden(isFooter);
    if (isFooter) {
        ListPagesStyler::styleCardBottomRowCell(cell);
    } else {
        ListPagesStyler::styleCardBodyCell(cell);
    }
}

void PoliciesListViewControllerDelegate::configureSectionHeaderCell(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    // A missing extra margin flag counts as false.
    ListPagesStyler::styleMenuSectionHeaderCell(cell, item->hasExtraTopMargin().value_or(false));
    ListPagesStyler::styleSecondaryLabelRegular14Body(cell->titleLabel());
}

void PoliciesListViewControllerDelegate::configureMenuSectionHeaderCell(
    const std::shared_ptr<MenuSectionHeaderViewCell>& cell,
    const std::shared_ptr<MenuSectionHeaderListItem>& item) {
    bool showsButton = item->shouldShowActionButton();
    if (auto title = cell->title()) title->setText(item->title());
    if (auto button = cell->actionButton()) {
        button->setHidden(!showsButton);
        // With no image for the name, the background is set to null, which removes the picture a
        // reused button had.
        auto icon = UIImage::imageNamed(item->actionButtonIcon().value_or(""));
        // Template mode makes the image take the tint colour set below instead of its own colours.
        button->setBackgroundImage(
            icon ? icon->imageWithRenderingMode(UIImageRenderingMode::AlwaysTemplate) : nullptr,
            UIControlStateNormal);
        button->setTintColor(UIColorTallyvane::icon());
    }
    // The function follows the button: when the button is hidden, the cell gets an empty one even
    // if the item carries a callback.
    cell->setOnActionButtonTappedCallback(showsButton ? scriptFunction(item->onActionButtonTappedCallback())
                                                      : ScriptValue());
    // A header that is the only row forms a whole card, with the policy card's top margin, and
    // needs no separator. Otherwise it is the top segment of a card that continues in the rows
    // below.
    if (item->isOnlyRow()) {
        ListPagesStyler::stylePolicyCardRowCell(cell);
    } else {
        ListPagesStyler::styleCardTopRowCell(cell);
    }
    if (auto separator = cell->separatorView()) separator->setHidden(item->isOnlyRow());
}
