/*
 * Turns a set of options into a finished submit button. Either constructor stores a place and a
 * type, then lets the closure change any field, those two included. build() only reads the fields,
 * so each call makes another button: it is styled first, then placed, then wired.
 */
#include "app/uikit/TallyvaneSubmitButtonBuilder.h"

#include "app/uikit/CustomOnPressViewDelegate.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"

TallyvaneSubmitButtonBuilder::TallyvaneSubmitButtonBuilder(std::shared_ptr<UIView> superview,
                                                           TallyvaneSubmitButtonType type,
                                                           const Configure& configure)
    : superview(std::move(superview)), type(type) {
    // Runs last, when the members hold their defaults, so the closure's values win. An empty
    // function is skipped because calling it would throw.
    if (configure) configure(*this);
}

TallyvaneSubmitButtonBuilder::TallyvaneSubmitButtonBuilder(std::shared_ptr<UIStackView> stackView,
                                                           TallyvaneSubmitButtonType type,
                                                           const Configure& configure)
    : stackView(std::move(stackView)), type(type) {
    if (configure) configure(*this);
}

void TallyvaneSubmitButtonBuilder::defaultConstraint(const std::shared_ptr<TallyvaneSubmitButton>& button) {
    // The constraints refer to the superview, so the button must have been added to one; otherwise
    // nothing is done.
    auto container = button ? button->superview() : nullptr;
    if (!container) return;
    // Otherwise constraints made from the autoresizing mask would compete with the ones below.
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The trailing offset is negative because positive offsets point towards the trailing side.
    // Pinning top and bottom as well as the height ties the container's height to 50 too.
    NSLayoutConstraint::activateConstraints({
        button->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor(), 20),
        button->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor(), -20),
        button->bottomAnchor().constraintEqualToAnchor(container->bottomAnchor(), 0),
        button->topAnchor().constraintEqualToAnchor(container->topAnchor(), 0),
        button->heightAnchor().constraintEqualToConstant(50),
    });
}

std::shared_ptr<TallyvaneSubmitButton> TallyvaneSubmitButtonBuilder::build() const {
    auto button = std::make_shared<TallyvaneSubmitButton>(CGRect());
    button->setContentEdgeInsets({0, 5, 0, 5});
    // Lets a long title use the two lines that commonInit() allows.
    button->titleLabel()->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    if (title) button->setTitle(*title, UIControlStateNormal);
    switch (type) {
        case TallyvaneSubmitButtonType::submit:
            button->applySubmitStyle();
            break;
        case TallyvaneSubmitButtonType::cancel:
            button->applyCancelStyle();
            break;
    }
    // A superview takes precedence when both places are set. Only this branch applies the
    // constraint, as a stack view arranges its own children. With neither set, the caller receives
    // an unplaced button.
    if (superview) {
        superview->addSubview(button);
        if (applyConstraint) applyConstraint(button);
    } else if (stackView) {
        stackView->addArrangedSubview(button);
    }
    if (customOnPressViewDelegate) UIViewCustomOnPress::addCustomOnPress(button, customOnPressViewDelegate);
    if (targetAction)
        button->addTarget(targetAction->target, targetAction->action, UIControlEventTouchUpInside);
    return button;
}
