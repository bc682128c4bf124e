#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/uikit/UIView.h"

class TallyvaneSubmitButton;
class UIStackView;

// Base of every step's view in a step page: it carries the step's submit button, 50 points
// high; the concrete step view places it in its own layout. Made in code only: make<T>(...)
// builds the view and then installs the button, which needs the view to be shared already.
// Main thread only.
class StepPageView : public UIView {
public:
    explicit StepPageView(const CGRect& frame = CGRect());

    template <class T = StepPageView, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        view->installSubmitButton();
        return view;
    }

    const std::shared_ptr<TallyvaneSubmitButton>& submitButton() const { return submitButton_; }

    // A plain view of that height for the step's stacks.
    virtual std::shared_ptr<UIView> makeSpacer(double height);
    // Adds the stack to the step as a vertical fill stack, placed by constraints, holding the
    // views in order; answers it for the step's own constraints.
    std::shared_ptr<UIStackView> addVerticalStack(const std::vector<std::shared_ptr<UIView>>& arrangedViews,
                                                  std::shared_ptr<UIStackView> stack);

private:
    void installSubmitButton();

    std::shared_ptr<TallyvaneSubmitButton> submitButton_;
};
