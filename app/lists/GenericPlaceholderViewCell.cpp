/*
 * Builds a card with a centred column in code, then prepares it in two overridable steps, the
 * styles and the button's action. The cell holds the column's views and its two adjustable
 * constraints weakly; the card's view tree is what keeps them alive. The tap handler looks up the
 * callback when it runs, so a page may set or replace it after the cell has awoken.
 */
#include "app/lists/GenericPlaceholderViewCell.h"

#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(GenericPlaceholderViewCell);
TALLYVANE_REGISTER_NIB(GenericPlaceholderViewCell);

namespace {
constexpr double kTopPadding = 30;
constexpr double kContentHeight = 300;
constexpr double kIconSide = 120;
constexpr double kButtonHeight = 44;
constexpr double kButtonWidth = 200;
constexpr double kSide = 20;
}  // namespace

// A column in the card: the picture, the title, the subtitle and the button, centred, below
// a top padding; the column's normal height holds the card open.
UINib::Objects GenericPlaceholderViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    // The height is 30 + 300 + 20 = 350, the same sum that normalHeight uses below; change the two
    // together.
    auto [cell, card] = makeCardCell<GenericPlaceholderViewCell>(kTopPadding + kContentHeight + 20);
    double width = card->bounds().size.width;
    auto icon =
        std::make_shared<UIImageView>(CGRect((width - kIconSide) / 2, kTopPadding, kIconSide, kIconSide));
    // The starting frames use the same numbers as the constraints: the icon spans 30 to 150, the
    // title 170 to 194, the subtitle 202 to 246 and the button 266 to 310, which leaves 40 points
    // under the button in a card 350 high.
    auto title =
        std::make_shared<UILabel>(CGRect(kSide, kTopPadding + kIconSide + 20, width - 2 * kSide, 24));
    auto subtitle =
        std::make_shared<UILabel>(CGRect(kSide, title->frame().maxY() + 8, width - 2 * kSide, 44));
    // Zero means no line limit. The constraints give the subtitle no height, so a longer text
    // makes it taller and moves the button down.
    subtitle->setNumberOfLines(0);
    auto button = std::make_shared<UIButton>(
        CGRect((width - kButtonWidth) / 2, subtitle->frame().maxY() + 20, kButtonWidth, kButtonHeight));
    button->setBackgroundColor(UIColorTallyvane::brandGreen());
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    // The views must be in the card before the constraints are activated, since a constraint needs
    // its two views to share an ancestor.
    UIViewTallyvane::addSubviewsForAutoLayout(card, {icon, title, subtitle, button});
    auto topPadding = icon->topAnchor().constraintEqualToAnchor(card->topAnchor(), kTopPadding);
    auto normalHeight = card->heightAnchor().constraintEqualToConstant(kTopPadding + kContentHeight + 20);
    // Below required priority, so a required constraint on the card's height wins instead of
    // conflicting with this one.
    normalHeight->setPriority(UILayoutPriorityDefaultHigh);
    // The trailing constraints start from the card, which lets their inset be a positive 20;
    // written from the label's side it would be -20.
    NSLayoutConstraint::activateConstraints({
        topPadding,
        normalHeight,
        icon->centerXAnchor().constraintEqualToAnchor(card->centerXAnchor()),
        icon->widthAnchor().constraintEqualToConstant(kIconSide),
        icon->heightAnchor().constraintEqualToConstant(kIconSide),
        title->topAnchor().constraintEqualToAnchor(icon->bottomAnchor(), 20),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor(), kSide),
        subtitle->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 8),
        subtitle->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(subtitle->trailingAnchor(), kSide),
        button->topAnchor().constraintEqualToAnchor(subtitle->bottomAnchor(), 20),
        button->centerXAnchor().constraintEqualToAnchor(card->centerXAnchor()),
        button->widthAnchor().constraintEqualToConstant(kButtonWidth),
        button->heightAnchor().constraintEqualToConstant(kButtonHeight),
    });
    cell->outlets_ = {.title = title,
                      .subtitle = subtitle,
                      .addButton = button,
                      .iconImageView = icon,
                      .topPaddingConstraint = topPadding,
                      .normalHeightConstraint = normalHeight};
    return {cell};
}

void GenericPlaceholderViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    setUpStyles();
    setUpButtonAction();
}

void GenericPlaceholderViewCell::setUpStyles() {
    ListPagesStyler::styleCardRowCell(sharedFromThis<GenericPlaceholderViewCell>());
    auto button = addButton();
    // Half of kButtonHeight (44 / 2), which gives the button fully round ends; the two numbers
    // change together.
    button->layer()->setCornerRadius(22);
    button->titleLabel()->setFont(UIFontTallyvane::appFontBoldOfSize(14));
    title()->setFont(UIFontTallyvane::appFontBoldOfSize(18));
    title()->setTextColor(UIColorTallyvane::textHeading());
    subtitle()->setFont(UIFontTallyvane::appFontRegularOfSize(16));
    subtitle()->setTextColor(UIColorTallyvane::textBody());
}

void GenericPlaceholderViewCell::setUpButtonAction() {
    // The button lives inside the cell and keeps this action, so a strong capture would form a
    // cycle and the cell would never be freed.
    std::weak_ptr<GenericPlaceholderViewCell> weak = sharedFromThis<GenericPlaceholderViewCell>();
    UIViewTallyvane::addTouchUpInsideAction(addButton(), [weak] {
        if (auto cell = weak.lock()) VAVIVE::callFunction(cell->onButtonTapCallback_);
    });
}

void GenericPlaceholderViewCell::layoutSubviews() {
    ListBaseViewCell::layoutSubviews();
    // Applied after the base layout so that the page's frame has the last word here. The frame is
    // in the card's coordinates and does not alter the constraints, so the title keeps its place
    // under the icon's constrained position.
    if (iconFrame_) {
        if (auto icon = iconImageView()) icon->setFrame(*iconFrame_);
    }
}
