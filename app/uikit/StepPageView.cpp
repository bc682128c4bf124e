/*
 * Gives step views their shared pieces: a styled submit button, fixed-height spacers and vertical
 * stacks, leaving positions to the concrete step's constraints.
 */
#include "app/uikit/StepPageView.h"

#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIStackView.h"

StepPageView::StepPageView(const CGRect& frame)
    : UIView(frame), submitButton_(std::make_shared<TallyvaneSubmitButton>()) {}

void StepPageView::installSubmitButton() {
    // A button that is already in a view is left alone, so a repeated call adds no second height
    // constraint.
    if (submitButton_->superview()) return;
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {submitButton_});
    submitButton_->applySubmitStyle();
    submitButton_->heightAnchor().constraintEqualToConstant(50)->setActive(true);
}

std::shared_ptr<UIView> StepPageView::makeSpacer(double height) {
    auto spacer = std::make_shared<UIView>(CGRect(0, 0, 0, height));
    // The frame height alone would not hold once a stack lays the spacer out; the constraint does.
    spacer->heightAnchor().constraintEqualToConstant(height)->setActive(true);
    return spacer;
}

std::shared_ptr<UIStackView> StepPageView::addVerticalStack(
    const std::vector<std::shared_ptr<UIView>>& arrangedViews, std::shared_ptr<UIStackView> stack) {
    stack->setAxis(UILayoutConstraintAxis::Vertical);
    stack->setDistribution(UIStackViewDistribution::Fill);
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {stack});
    for (const auto& view : arrangedViews) stack->addArrangedSubview(view);
    return stack;
}
