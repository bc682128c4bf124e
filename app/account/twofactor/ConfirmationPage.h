#pragma once

#include <memory>

#include "app/uikit/StepPageView.h"
#include "platform/foundation/Value.h"

// The two-factor wizard's last step: the "drawer-tada" picture (at most 140 wide, square,
// centred), a title and a text from the scripts, and the step button. Main thread only.
class ConfirmationPage : public StepPageView {
public:
    // The page for the model's "confirmationTitle", "confirmationText" and "nextButtonText"
    // (all strings); none, after an alert, when one is missing or not a string.
    static std::shared_ptr<ConfirmationPage> make(const Value& model);

private:
    void build(const Value& model);
};
