/*
 * Builds a bordered button with a caret and keeps its look in step with its state. make creates
 * the caret and then runs setUp, which lays it out. Setting an action binds one shared handler to
 * the button and the caret, and a tap looks up action_ at that moment. Layout passes resize the
 * gradient, and highlight changes recolour the border.
 */
#include "app/uikit/InboxOptionPickerButton.h"

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/morphingicons/MorphingIconButton.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"

namespace {
constexpr double kCaretSize = 20;
constexpr double kCaretTrailingInset = 10;
}  // namespace

std::shared_ptr<InboxOptionPickerButton> InboxOptionPickerButton::make(const CGRect& frame) {
    auto button = std::make_shared<InboxOptionPickerButton>(frame);
    // The caret must exist before setUp, which dereferences it at once.
    button->caretIcon_ = std::make_shared<MorphingIconButton>();
    button->setUp();
    return button;
}

void InboxOptionPickerButton::setAction(Action action) {
    action_ = std::move(action);
    bindAction();
}

void InboxOptionPickerButton::bindAction() {
    // The handler holds the button weakly, because a strong pointer in a handler kept by the
    // button's own views would keep the button alive for good. The lock then holds it for the
    // length of the tap.
    std::weak_ptr<InboxOptionPickerButton> weak = sharedFromThis<InboxOptionPickerButton>();
    auto run = [weak] {
        auto self = weak.lock();
        if (self && self->action_) self->action_();
    };
    // Each view keeps one handler, however often the action changes.
    UIViewTallyvane::addTouchUpInsideAction(sharedFromThis<UIView>(), run);
    UIViewTallyvane::addTouchUpInsideAction(caretIcon_, run);
}

void InboxOptionPickerButton::setUp() {
    // The right inset of 36 covers the caret's 20 points and its 10 from the edge, leaving 6
    // between title and caret.
    setContentEdgeInsets(UIEdgeInsets{10, 10, 10, 36});
    setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    titleLabel()->setFont(UIFontTallyvane::appFontRegularOfSize(15));
    titleLabel()->setNumberOfLines(1);
    setTitleColor(UIColorTallyvane::textHeading(), UIControlStateNormal);
    layer()->setBorderWidth(1);
    layer()->setCornerRadius(8);
    layer()->setBorderColor(UIColorTallyvane::border());
    // Clipping keeps the square gradient layer inside the rounded corners.
    setClipsToBounds(true);

    caretIcon_->setIcon(MorphingIconButton::kCaretDown, false);
    caretIcon_->setStrokeColor(UIColorTallyvane::brandGreen());
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {caretIcon_});
    NSLayoutConstraint::activateConstraints({
        caretIcon_->widthAnchor().constraintEqualToConstant(kCaretSize),
        caretIcon_->heightAnchor().constraintEqualToConstant(kCaretSize),
        caretIcon_->centerYAnchor().constraintEqualToAnchor(centerYAnchor()),
        caretIcon_->trailingAnchor().constraintEqualToAnchor(trailingAnchor(), -kCaretTrailingInset),
    });
}

void InboxOptionPickerButton::layoutSubviews() {
    UIButton::layoutSubviews();
    updateBackgroundGradient();
}

void InboxOptionPickerButton::updateBackgroundGradient() {
    // Created on the first layout pass and reused after that, so repeated passes add no further
    // layers.
    if (!backgroundGradient_) {
        backgroundGradient_ = std::make_shared<CAGradientLayer>();
        backgroundGradient_->setColors({UIColor::whiteColor(), UIColorTallyvane::lightGray()});
        backgroundGradient_->setLocations({0, 1});
        backgroundGradient_->setStartPoint(CGPoint{0, 0});
        backgroundGradient_->setEndPoint(CGPoint{0, 1});
        layer()->insertSublayerAtIndex(backgroundGradient_, 0);
    }
    // Auto Layout does not size a bare sublayer, so its frame follows the bounds here.
    backgroundGradient_->setFrame(bounds());
}

void InboxOptionPickerButton::setHighlighted(bool highlighted) {
    // The base class goes first because updateBorderColor reads the state back through
    // isHighlighted.
    UIButton::setHighlighted(highlighted);
    updateBorderColor();
}

void InboxOptionPickerButton::updateBorderColor() {
    layer()->setBorderColor(isHighlighted() ? UIColorTallyvane::brandGreen() : UIColorTallyvane::border());
}
