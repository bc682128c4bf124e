#include "app/uikit/StepPageView.h"

#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/uikit/NSLayoutDimension.h"

StepPageView::StepPageView(const CGRect& frame)
    : UIView(frame), submitButton_(std::make_shared<TallyvaneSubmitButton>()) {}

void StepPageView::installSubmitButton() {
    if (submitButton_->superview()) return;
    addSubview(submitButton_);
    submitButton_->applySubmitStyle();
    submitButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    submitButton_->heightAnchor().constraintEqualToConstant(50)->setActive(true);
}

std::shared_ptr<UIView> StepPageView::makeSpacer(double height) {
    auto spacer = std::make_shared<UIView>(CGRect(0, 0, 0, height));
    spacer->heightAnchor().constraintEqualToConstant(height)->setActive(true);
    return spacer;
}
