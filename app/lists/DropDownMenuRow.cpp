/*
 * Lays out a menu row with fixed frames and animates its press. Icon and text sit in one
 * containing view, so both animations move, scale and fade them together through
 * springContainingView, while the cell itself stays put. The highlight goes to a pressed state,
 * and the unhighlight returns to the origin that buildNib gave.
 */
#include "app/lists/DropDownMenuRow.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CGAffineTransform.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(DropDownMenuRow);
TALLYVANE_REGISTER_NIB_NAMED("DropDownMenuItemViewCell", DropDownMenuRow::buildNib);

namespace {
constexpr double kRowWidth = 375;
constexpr double kRowHeight = 45;
constexpr double kRestX = 15;
constexpr double kRestY = 13;
constexpr double kContentHeight = 20;
constexpr double kIconSide = 20;
constexpr double kTextGap = 12;

constexpr double kPressedScale = 0.9;
constexpr double kPressedAlpha = 0.7;
}  // namespace

UINib::Objects DropDownMenuRow::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<DropDownMenuRow>();
    cell->setFrame(CGRect(0, 0, kRowWidth, kRowHeight));
    auto content = cell->contentView();
    content->setFrame(cell->bounds());
    double width = kRowWidth - 2 * kRestX;
    auto containing = std::make_shared<UIView>(CGRect(kRestX, kRestY, width, kContentHeight));
    auto icon = std::make_shared<UIImageView>(CGRect(0, 0, kIconSide, kIconSide));
    icon->setContentMode(UIViewContentMode::ScaleAspectFit);
    double textX = kIconSide + kTextGap;
    // The text starts at 20 + 12 = 32 and takes the remaining 345 - 32 = 313.
    auto text = std::make_shared<UILabel>(CGRect(textX, 0, width - textX, kContentHeight));
    containing->addSubview(icon);
    containing->addSubview(text);
    content->addSubview(containing);
    cell->outlets_ = {.iconImageView = icon, .rowTextLabel = text, .containingView = containing};
    return {cell};
}

void DropDownMenuRow::playHighlightAnimation() {
    // The origin moves 2.5 right and down from rest at (15, 13), while the view shrinks and dims.
    springContainingView({17.5, 15.5}, kPressedScale, kPressedAlpha, 0.25, 0.8, 1.2);
}

void DropDownMenuRow::playUnhighlightAnimation() {
    // Slower and less damped than the press, 0.4 against 0.8, so the return swings more before it
    // settles. The target must stay the origin used in buildNib, or the row would come to rest
    // elsewhere.
    springContainingView({kRestX, kRestY}, 1, 1, 0.45, 0.4, 2.6);
}

void DropDownMenuRow::springContainingView(CGPoint origin, double scale, double alpha, double duration,
                                           double damping, double velocity) {
    auto view = containingView();
    if (!view) return;
    CGRect moved(origin, view->bounds().size);
    UIView::animate(
        duration, 0, damping, velocity, 0,
        [view, moved, scale, alpha] {
            view->setTransform(CGAffineTransform::makeScale(scale, scale));
            view->setFrame(moved);
            view->setAlpha(alpha);
        },
        nullptr);
}
