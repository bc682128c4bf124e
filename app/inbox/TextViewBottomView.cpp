/*
 * Builds in code the bottom view of text-area tasks and registers it under its nib name. buildNib
 * makes the view and its two controls, ties them together with constraints and stores them as weak
 * outlets. awakeFromNib later styles the button through its outlet, so the outlets have to be
 * filled before it runs.
 */
#include "app/inbox/TextViewBottomView.h"

#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/TextViewWithTitle.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"

TALLYVANE_REGISTER_CLASS(TextViewBottomView);
TALLYVANE_REGISTER_NIB(TextViewBottomView);

namespace {
constexpr double kWidth = 335;
constexpr double kMargin = TallyvaneSubmitButtonConstants::sideMargin;
constexpr double kButtonHeight = TallyvaneSubmitButtonConstants::height;
constexpr double kInnerWidth = kWidth - 2 * kMargin;
}  // namespace

UINib::Objects TextViewBottomView::buildNib(const std::shared_ptr<NSObject>&) {
    auto bottom = std::make_shared<TextViewBottomView>(CGRect(0, 0, kWidth, 175));
    auto textView = TextViewWithTitle::make(CGRect(kMargin, 0, kInnerWidth, 85));
    auto button = std::make_shared<TallyvaneSubmitButton>(CGRect(kMargin, 105, kInnerWidth, kButtonHeight));
    UIViewTallyvane::addSubviewsForAutoLayout(bottom, {textView, button});
    // No constraint here gives the text area a height, so the chain from top to bottom lets the
    // whole view follow it: an area 30 points taller moves the button down and makes the view 30
    // points taller.
    NSLayoutConstraint::activateConstraints({
        textView->topAnchor().constraintEqualToAnchor(bottom->topAnchor()),
        textView->leadingAnchor().constraintEqualToAnchor(bottom->leadingAnchor(), kMargin),
        textView->trailingAnchor().constraintEqualToAnchor(bottom->trailingAnchor(), -kMargin),
        button->topAnchor().constraintEqualToAnchor(textView->bottomAnchor(), kMargin),
        button->leadingAnchor().constraintEqualToAnchor(bottom->leadingAnchor(), kMargin),
        button->trailingAnchor().constraintEqualToAnchor(bottom->trailingAnchor(), -kMargin),
        button->heightAnchor().constraintEqualToConstant(kButtonHeight),
        bottom->bottomAnchor().constraintEqualToAnchor(button->bottomAnchor(), kMargin),
    });
    // The outlets are weak; the controls live on because the bottom view holds them as subviews.
    bottom->outlets_ = {.textView = textView, .button = button};
    return {bottom};
}

void TextViewBottomView::awakeFromNib() {
    UIView::awakeFromNib();
    button()->applySubmitStyle();
}
