#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/StepPageView.h"
#include "platform/foundation/Value.h"

class UITextFieldDelegate;
class UnderlineInputController;

// The two-factor wizard's optional first step: an introduction (its e-mail addresses bold), a
// message, a password field and its repetition, and the step button. It checks nothing: the
// wizard reads both texts on a tap and hands them to the scripts.
//
// The wizard finds the repeated field by position (the last text field of the content
// container, which is this view's last subview), so the layout order is part of the contract.
// Main thread only.
class SetPasswordPage : public StepPageView {
public:
    // The page for the model's "placeholder", "confirmPlaceholder", "messageIntro",
    // "messageMain" and "nextButtonText" (all strings), with `delegate` on both fields; none,
    // after an alert, when one is missing or not a string.
    static std::shared_ptr<SetPasswordPage> make(const Value& model,
                                                 const std::shared_ptr<UITextFieldDelegate>& delegate);
    SetPasswordPage();

    const std::shared_ptr<UnderlineInputController>& passwordControllerFloating() const {
        return passwordControllerFloating_;
    }
    const std::shared_ptr<UnderlineInputController>& confirmPasswordControllerFloating() const {
        return confirmPasswordControllerFloating_;
    }
    // The typed texts; none when the controller's input is not a Material-style field.
    std::optional<std::string> password() const;
    std::optional<std::string> confirmPassword() const;

private:
    void build(const Value& model);
    void styleFields();
    void layOut(const std::shared_ptr<UIView>& intro, const std::shared_ptr<UIView>& message);

    std::shared_ptr<UnderlineInputController> passwordControllerFloating_;
    std::shared_ptr<UnderlineInputController> confirmPasswordControllerFloating_;
};
