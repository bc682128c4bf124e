/*
 * Builds a 52-point header row in code and turns every tap on it into a single script call.
 * buildNib lays the title, button and line out on the card and keeps them in the outlets.
 * awakeFromNib reads those outlets to style the title and attach the taps, so it has to run after
 * they are filled, or the title and button get no action. All taps end in actionButtonTapped.
 */
#include "app/lists/MenuSectionHeaderViewCell.h"

#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(MenuSectionHeaderViewCell);
TALLYVANE_REGISTER_NIB(MenuSectionHeaderViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kButtonSide = 28;
}  // namespace

UINib::Objects MenuSectionHeaderViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<MenuSectionHeaderViewCell>(kCardHeight);
    auto title = std::make_shared<UILabel>(CGRect(kSide, 16, 290, 20));
    // The frame agrees with the constraints below on a 370-point card: x is 370 - 15 - 28 = 327
    // and y is (52 - 28) / 2 = 12, so the button ends at 355, 15 points before the edge.
    auto button = std::make_shared<UIButton>(
        CGRect(370 - kSide - kButtonSide, (kCardHeight - kButtonSide) / 2, kButtonSide, kButtonSide));
    auto line = std::make_shared<UIView>(CGRect(0, kCardHeight - 1, 370, 1));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title, button, line});
    // The button is pinned to the trailing side, while the title has only a minimum gap of 8
    // points to it. A short title therefore leaves the button in place.
    NSLayoutConstraint::activateConstraints({
        card->heightAnchor().constraintEqualToConstant(kCardHeight),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        title->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        button->leadingAnchor().constraintGreaterThanOrEqualToAnchor(title->trailingAnchor(), 8),
        card->trailingAnchor().constraintEqualToAnchor(button->trailingAnchor(), kSide),
        button->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        button->widthAnchor().constraintEqualToConstant(kButtonSide),
        button->heightAnchor().constraintEqualToConstant(kButtonSide),
        line->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        line->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor()),
        line->bottomAnchor().constraintEqualToAnchor(card->bottomAnchor()),
        line->heightAnchor().constraintEqualToConstant(1),
    });
    ListPagesStyler::styleSeparatorView(line);
    // The outlets are weak, so after this function the views live through the card they were added
    // to.
    cell->outlets_ = {.title = title, .actionButton = button, .separatorView = line};
    return {cell};
}

void MenuSectionHeaderViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ListPagesStyler::styleMenuSectionHeaderTitle(title());
    // The cell is handed an action that refers to itself, so a strong capture could keep it alive
    // for good.
    std::weak_ptr<MenuSectionHeaderViewCell> weakSelf = sharedFromThis<MenuSectionHeaderViewCell>();
    auto tapped = [weakSelf] {
        if (auto self = weakSelf.lock()) self->actionButtonTapped();
    };
    UIViewTallyvane::addTouchUpInsideAction(sharedFromThis<MenuSectionHeaderViewCell>(), tapped);
    if (auto button = actionButton()) UIViewTallyvane::addTouchUpInsideAction(button, tapped);
    if (auto label = title()) UIViewTallyvane::addTouchUpInsideAction(label, tapped);
}

void MenuSectionHeaderViewCell::actionButtonTapped() {
    VAVIVE::callFunction(onActionButtonTappedCallback_);
}
