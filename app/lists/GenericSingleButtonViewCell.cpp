/*
 * Builds a card segment with one centred button and connects its tap to a script function. The
 * action is attached once, in awakeFromNib, and looks up the stored callback on each tap, so a
 * page can replace the callback on a reused cell without touching the button.
 */
#include "app/lists/GenericSingleButtonViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"

TALLYVANE_REGISTER_CLASS(GenericSingleButtonViewCell);
TALLYVANE_REGISTER_NIB(GenericSingleButtonViewCell);

namespace {
constexpr double kButtonHeight = 40;
constexpr double kInset = 15;
}  // namespace

UINib::Objects GenericSingleButtonViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    // The card is built 60 high, so the centred button of 40 leaves 10 above and below.
    auto [cell, card] = makeCardCell<GenericSingleButtonViewCell>(60);
    auto button =
        std::make_shared<UIButton>(CGRect(kInset, 10, card->bounds().size.width - 2 * kInset, kButtonHeight));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {button});
    NSLayoutConstraint::activateConstraints({
        button->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kInset),
        card->trailingAnchor().constraintEqualToAnchor(button->trailingAnchor(), kInset),
        button->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        button->heightAnchor().constraintEqualToConstant(kButtonHeight),
    });
    cell->outlets_ = {.button = button};
    return {cell};
}

void GenericSingleButtonViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    auto self = sharedFromThis<GenericSingleButtonViewCell>();
    GenericRowStyler::styleMiddleCard(self);
    ListPagesStyler::styleOutlineButton(button());
    // The button belongs to the cell and keeps the action, so a strong capture would make a cycle
    // and the cell would never be freed. If the cell is gone, the tap does nothing.
    std::weak_ptr<GenericSingleButtonViewCell> weak = self;
    UIViewTallyvane::addTouchUpInsideAction(button(), [weak] {
        if (auto cell = weak.lock()) VAVIVE::callFunction(cell->onButtonPressedCallback_);
    });
}
