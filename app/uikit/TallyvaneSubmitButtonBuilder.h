#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CustomOnPressViewDelegate;
class TallyvaneSubmitButton;
class UIStackView;
class UIView;

// Makes a submit button in one expression: where it goes (a superview or a stack view), its
// style type, title and wiring, set in the configuration closure; build() answers it styled,
// placed, constrained and wired.
struct TallyvaneSubmitButtonBuilder {
    enum class TallyvaneSubmitButtonType { submit = 0, cancel = 1 };
    using Constraint = std::function<void(const std::shared_ptr<TallyvaneSubmitButton>&)>;
    // Target kept weakly; the action runs on touch-up-inside while it exists.
    struct TargetAction {
        std::weak_ptr<void> target;
        std::function<void()> action;
    };
    using Configure = std::function<void(TallyvaneSubmitButtonBuilder&)>;

    std::shared_ptr<UIView> superview;
    std::shared_ptr<UIStackView> stackView;
    TallyvaneSubmitButtonType type = TallyvaneSubmitButtonType::submit;
    std::optional<std::string> title;
    // Lays the button out inside `superview`: 20 points inside its sides, top and bottom to its
    // edges, 50 points high.
    Constraint applyConstraint = defaultConstraint;
    std::shared_ptr<CustomOnPressViewDelegate> customOnPressViewDelegate;
    std::optional<TargetAction> targetAction;

    TallyvaneSubmitButtonBuilder(std::shared_ptr<UIView> superview, TallyvaneSubmitButtonType type,
                                 const Configure& configure);
    TallyvaneSubmitButtonBuilder(std::shared_ptr<UIStackView> stackView, TallyvaneSubmitButtonType type,
                                 const Configure& configure);

    std::shared_ptr<TallyvaneSubmitButton> build() const;

    // For callers that constrain the button themselves.
    static void noConstraint(const std::shared_ptr<TallyvaneSubmitButton>&) {}
    static void defaultConstraint(const std::shared_ptr<TallyvaneSubmitButton>& button);
};
