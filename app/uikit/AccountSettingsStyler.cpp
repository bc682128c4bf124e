/*
 * Sets fonts, colours, borders and margins on views that the caller passes in, and keeps nothing
 * between calls. The plan card takes the longest path: stylePlanCell() gathers a cell's outlets
 * into PlanCardParts, and stylePlanCard() applies the base look through styleCardView() before the
 * selection, price and margin variants. The order matters, because the base look also serves as
 * the unselected state of a reused cell.
 */
#include "app/uikit/AccountSettingsStyler.h"

#include "app/uikit/CardShadow.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UITableViewCell.h"

namespace {
constexpr double kPlanCardRadius = 10;
constexpr double kPlanButtonRadius = 18;
constexpr double kHeaderExtraTopMargin = 10;
constexpr double kFooterBottomMargin = 14;
constexpr double kBottomMargin = 10;
constexpr double kInviteCardRadius = 5;
}  // namespace

void AccountSettingsStyler::styleFormCell(const std::shared_ptr<ListBaseViewCell>& cell, bool isLast) {
    if (!cell) return;
    cell->contentView()->setBackgroundColor(UIColorTallyvane::tableBackground());
    // A row may lack some of these constraints; the ones it has go to 0, so the card reaches the
    // edges they are tied to.
    for (const auto& margin : {cell->topMarginConstraint(), cell->leftMarginConstraint(),
                               cell->rightMarginConstraint(), cell->bottomMarginConstraint()}) {
        if (margin) margin->setConstant(0);
    }
    if (auto card = cell->mainView()) card->setBackgroundColor(UIColor::whiteColor());
    cell->setSeparatorLineVisibility(!isLast);
}

void AccountSettingsStyler::styleInviteCard(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    ListPagesStyler::applyCardShadow(view, kHelpCardShadow);
    view->layer()->setCornerRadius(kInviteCardRadius);
}

void AccountSettingsStyler::styleInviteSubheader(const std::shared_ptr<UILabel>& label) {
    ListPagesStyler::styleLabelRegular13Body(label);
}

void AccountSettingsStyler::styleDetailedHeader(const std::shared_ptr<UILabel>& title,
                                                const std::shared_ptr<UILabel>& detail) {
    ListPagesStyler::styleLabelRegular17Body(title);
    ListPagesStyler::styleLabelRegular14Supporting(detail);
}

void AccountSettingsStyler::styleCardView(const std::shared_ptr<UIShadowView>& view) {
    if (!view) return;
    view->layer()->setBorderColor(UIColorTallyvane::lightGray());
    view->layer()->setBorderWidth(1);
    view->layer()->setCornerRadius(kPlanCardRadius);
    view->setShadowColor(UIColor::colorWithWhite(0, 0.05));
    view->setShadowOffset(CGSize{0, 1});
    view->setShadowBlurRadius(10);
    view->setShouldShadowBeExtended(false);
    view->setRoundCorners(UIRectCornerAllCorners);
}

// Each label is checked on its own, so a caller with only one of them can pass null for the other.
void AccountSettingsStyler::styleModalHeader(const std::shared_ptr<UILabel>& title,
                                             const std::shared_ptr<UILabel>& subtitle) {
    if (title) {
        title->setFont(UIFontTallyvane::appFontBoldOfSize(18));
        title->setTextColor(UIColorTallyvane::textHeading());
    }
    if (subtitle) {
        subtitle->setFont(UIFontTallyvane::appFontRegularOfSize(14));
        subtitle->setTextColor(UIColorTallyvane::textBody());
    }
}

void AccountSettingsStyler::styleModalTitleAndCancelButton(const std::shared_ptr<UILabel>& title,
                                                           const std::shared_ptr<UIButton>& button) {
    if (title) {
        title->setTextColor(UIColorTallyvane::textHeading());
        title->setFont(UIFontTallyvane::appFontBoldOfSize(17));
    }
    if (button) {
        // Text and colour are set for the normal state, which UIKit also falls back to for states
        // that have no value of their own.
        button->setTitle("Cancel", UIControlStateNormal);
        button->setTitleColor(UIColorTallyvane::textSupporting(), UIControlStateNormal);
        button->titleLabel()->setFont(UIFontTallyvane::appFontRegularOfSize(14));
    }
}

void AccountSettingsStyler::stylePlanCardContent(const std::shared_ptr<UILabel>& title,
                                                 const std::shared_ptr<UILabel>& description, bool isEnabled,
                                                 const std::shared_ptr<UIButton>& button,
                                                 const std::shared_ptr<UIView>& accessory) {
    if (title) {
        title->setTextColor(UIColorTallyvane::slateGray());
        title->setFont(UIFontTallyvane::appFontBoldOfSize(17));
    }
    if (description) {
        // The same grey as the title at 80 percent opacity, so the description reads as secondary
        // without a second colour.
        description->setTextColor(UIColorTallyvane::slateGray()->colorWithAlphaComponent(0.8));
        description->setFont(UIFontTallyvane::appFontRegularOfSize(14));
    }
    if (button) {
        // Both looks are written out in full here, so a button that changes from enabled to
        // disabled loses its green fill and white title.
        button->setBackgroundColor(isEnabled ? UIColorTallyvane::brandGreen() : UIColor::clearColor());
        button->setTitleColor(isEnabled ? UIColor::whiteColor() : UIColorTallyvane::slateGray(),
                              UIControlStateNormal);
        // Touches are stopped through user interaction and not through the control's enabled
        // state, so UIKit adds no disabled look of its own and the colours above stay in charge.
        button->setUserInteractionEnabled(isEnabled);
        // Font and radius are set for the enabled look alone. A disabled button keeps the ones it
        // had, and its clear background has no filled corners to show.
        if (isEnabled) {
            button->titleLabel()->setFont(UIFontTallyvane::appFontBoldOfSize(14));
            button->layer()->setCornerRadius(kPlanButtonRadius);
        }
    }
    if (accessory) accessory->setHidden(isEnabled);
}

void AccountSettingsStyler::stylePlanCard(const std::shared_ptr<UITableViewCell>& cell,
                                          const PlanCardParts& parts, bool isSectionFooter,
                                          bool isSectionHeader, bool hidesPrice, bool isSelected) {
    // This puts the border back to 1 point of light grey, so a reused cell that was selected
    // before loses its green outline. It must run before the selected border is set, or it would
    // overwrite it.
    styleCardView(parts.outline);
    if (isSelected && parts.outline) {
        parts.outline->layer()->setBorderColor(UIColorTallyvane::brandGreen());
        parts.outline->layer()->setBorderWidth(2);
    }
    // Switch one off before the other on, so the two never hold the name at once.
    if (hidesPrice) {
        if (parts.nameLeading) parts.nameLeading->setActive(false);
        if (parts.nameCenter) parts.nameCenter->setActive(true);
    } else {
        if (parts.nameCenter) parts.nameCenter->setActive(false);
        if (parts.nameLeading) parts.nameLeading->setActive(true);
    }
    // The price and its description are hidden or shown on every call, because a reused cell may
    // come from a card with the other setting.
    if (parts.price) parts.price->setHidden(hidesPrice);
    if (parts.priceDescription) parts.priceDescription->setHidden(hidesPrice);
    if (parts.description)
        parts.description->setTextAlignment(hidesPrice ? NSTextAlignment::Center : NSTextAlignment::Left);
    // The last card of a section gets 14 points below it and the others 10; writing both values
    // clears what a reused cell held.
    if (parts.bottomMargin)
        parts.bottomMargin->setConstant(isSectionFooter ? kFooterBottomMargin : kBottomMargin);
    // With a base margin of 8, a section's first card gets 18 and the others 8, however often the
    // cell is styled. Adding to the current constant would give 18, then 28, then 38.
    if (parts.topMargin)
        parts.topMargin->setConstant(parts.baseTopMargin + (isSectionHeader ? kHeaderExtraTopMargin : 0));
    // The platform lays constraints out with the next layout pass.
    if (cell) cell->setNeedsLayout();
}
