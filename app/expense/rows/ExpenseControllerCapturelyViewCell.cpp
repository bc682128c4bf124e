/*
 * Builds the row shown while a receipt is being scanned: an animated label above a button, placed
 * by constraints at a fixed height. Texts, styles and the tap handler are set once on waking from
 * the nib, while the script callback and the animation flag are set from outside for each row. The
 * animation starts on a later main-queue turn but stops at once, either through the flag or when
 * the cell leaves its superview.
 */
#include "app/expense/rows/ExpenseControllerCapturelyViewCell.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/CapturelyningAnimatedLabel.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"

TALLYVANE_REGISTER_CLASS(ExpenseControllerCapturelyViewCell);
TALLYVANE_REGISTER_NIB(ExpenseControllerCapturelyViewCell);

namespace {
constexpr double kInset = 15;
constexpr double kLabelHeight = 70;
constexpr double kButtonHeight = 40;
// 15 + 70 + 10 + 40 + 15 = 150, the same distances that the constraints in buildNib use. Both
// buildNib and sizeThatFits take the height from here, so a changed gap has to be changed in both
// places.
constexpr double kCardHeight = kInset + kLabelHeight + 10 + kButtonHeight + kInset;
}  // namespace

UINib::Objects ExpenseControllerCapturelyViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<ExpenseControllerCapturelyViewCell>(kCardHeight);
    double width = card->bounds().size.width - 2 * kInset;
    auto label = CapturelyningAnimatedLabel::make(CGRect(kInset, kInset, width, kLabelHeight));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {label});
    auto button =
        std::make_shared<UIButton>(CGRect(kInset, kInset + kLabelHeight + 10, width, kButtonHeight));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {button});
    // Label and button are already in the card at this point, as constraints between views need a
    // common ancestor when they are activated. The trailing ones start from the card, which keeps
    // their constants positive.
    NSLayoutConstraint::activateConstraints({
        label->topAnchor().constraintEqualToAnchor(card->topAnchor(), kInset),
        label->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kInset),
        card->trailingAnchor().constraintEqualToAnchor(label->trailingAnchor(), kInset),
        label->heightAnchor().constraintEqualToConstant(kLabelHeight),
        button->topAnchor().constraintEqualToAnchor(label->bottomAnchor(), 10),
        button->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kInset),
        card->trailingAnchor().constraintEqualToAnchor(button->trailingAnchor(), kInset),
        button->heightAnchor().constraintEqualToConstant(kButtonHeight),
    });
    cell->buildSeparator();
    cell->outlets_ = {.capturelyningAnimatedLabel = label, .manualEntryButton = button};
    return {cell};
}

// Expects the outlets to be connected already, since label and button are used here without a null
// check.
void ExpenseControllerCapturelyViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    auto self = sharedFromThis<ExpenseControllerCapturelyViewCell>();
    auto label = capturelyningAnimatedLabel();
    label->setSubtitle(kSubtitle);
    manualEntryButton()->setTitle(kManualEntryTitle, UIControlStateNormal);
    // The cell owns the button through its view tree, so a strong capture in the button's action
    // would keep the cell alive forever. The callback is read at the time of the tap, so one
    // assigned later, or replaced on reuse, takes effect without a new handler.
    std::weak_ptr<ExpenseControllerCapturelyViewCell> weak = self;
    UIViewTallyvane::addTouchUpInsideAction(manualEntryButton(), [weak] {
        if (auto cell = weak.lock()) VAVIVE::callFunction(cell->onManualEntryButtonTappedCallback_);
    });
    ExpensePagesStyler::styleMiddleCard(self);
    ExpensePagesStyler::styleOutlinedButton(manualEntryButton());
    ListPagesStyler::styleScanningLabel(label, true, true);
}

void ExpenseControllerCapturelyViewCell::setShouldAnimateCapturelyLabel(bool animate) {
    shouldAnimateCapturelyLabel_ = animate;
    if (!animate) {
        if (auto label = capturelyningAnimatedLabel()) label->stopAnimation();
        return;
    }
    // On a later turn, so that the cell is in place first. A cell freed meanwhile starts
    // nothing; one only taken out of the table still starts.
    std::weak_ptr<ExpenseControllerCapturelyViewCell> weak =
        sharedFromThis<ExpenseControllerCapturelyViewCell>();
    DispatchQueue::main().async([weak] {
        auto cell = weak.lock();
        if (!cell) return;
        if (auto label = cell->capturelyningAnimatedLabel()) label->startAnimation();
    });
}

void ExpenseControllerCapturelyViewCell::removeFromSuperview() {
    // Stopped before the base class detaches the cell, so the label does not go on animating
    // outside the table.
    if (auto label = capturelyningAnimatedLabel()) label->stopAnimation();
    ListBaseViewCell::removeFromSuperview();
}

CGSize ExpenseControllerCapturelyViewCell::sizeThatFits(CGSize size) const {
    // Label and button have constant heights, so the row's height does not depend on its content.
    return cardRowSize(size, kCardHeight);
}
