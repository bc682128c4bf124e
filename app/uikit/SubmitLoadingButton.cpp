/*
 * Runs a pill button that swaps its title for a spinner while work is under way. Construction
 * styles the button and the indicator, but the indicator joins the view tree later:
 * startLoading(), layout and a change of superview each try installSpinner() again. startLoading()
 * and stopLoading() undo each other, and layout derives insets, corner radius and spinner centre
 * from the current size.
 */
#include "app/uikit/SubmitLoadingButton.h"

#include "app/uikit/UIColorTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UIColor.h"

namespace {
constexpr double kWideInset = 20;
constexpr double kNarrowInset = 10;
}  // namespace

SubmitLoadingButton::SubmitLoadingButton() : SubmitLoadingButton(CGRect()) {}

SubmitLoadingButton::SubmitLoadingButton(const CGRect& frame)
    : UIButton(frame), loadingSpinner_(std::make_shared<UIActivityIndicatorView>()) {
    // Virtual dispatch stops at this class during construction, so a subclass's commonInit() does
    // not run from here.
    SubmitLoadingButton::commonInit();
}

void SubmitLoadingButton::commonInit() {
    loadingSpinner_->setActivityIndicatorViewStyle(UIActivityIndicatorViewStyle::White);
    installSpinner();
    loadingSpinner_->setHidden(true);
    layer()->setBackgroundColor(UIColorTallyvane::brandGreen());
    setClipsToBounds(true);
}

void SubmitLoadingButton::installSpinner() {
    // No shared_ptr owns the button while its constructor runs, so the call from commonInit() ends
    // here. The superview test makes repeated calls harmless.
    if (loadingSpinner_->superview() || weak_from_this().expired()) return;
    addSubview(loadingSpinner_);
}

void SubmitLoadingButton::startLoading() {
    installSpinner();
    setEnabled(false);
    setTitleColor(UIColor::clearColor(), UIControlStateNormal);
    loadingSpinner_->setHidden(false);
    loadingSpinner_->startAnimating();
    isLoading_ = true;
}

void SubmitLoadingButton::stopLoading() {
    setEnabled(true);
    setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    loadingSpinner_->stopAnimating();
    loadingSpinner_->setHidden(true);
    isLoading_ = false;
}

void SubmitLoadingButton::layoutSubviews() {
    UIButton::layoutSubviews();
    installSpinner();
    CGRect frame = layer()->frame();
    // A width of exactly 88 still gets the 10-point inset; 89 gets 20.
    double inset = frame.size.width > buttonMinWidth ? kWideInset : kNarrowInset;
    setContentEdgeInsets({0, inset, 0, inset});
    layer()->setCornerRadius(frame.size.height / 2);
    loadingSpinner_->setCenter({bounds().size.width / 2, bounds().size.height / 2});
}
