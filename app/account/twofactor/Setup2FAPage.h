#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/StepPageView.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UITextFieldDelegate.h"

class FloatingPlaceholderTextField;
class UICopyOnlyTextField;
class UnderlineInputController;

// The two-factor wizard's authenticator step: an instruction, the set-up secret read-only in
// groups of four inside a bordered box with a copy button (both copies leave the spaces out),
// a prompt and the numeric field for the confirmation code. The page refuses every edit of the
// secret. Main thread only.
class Setup2FAPage : public StepPageView, public UITextFieldDelegate {
public:
    // The page for the model's "instructionText", "secretTokenText", "copyButtonText",
    // "confirmationPromptText", "confirmationBoxPlaceholderText" and "nextButtonText" (all
    // strings), with `delegate` on the code field; none, after an alert, when one is missing
    // or not a string.
    static std::shared_ptr<Setup2FAPage> make(const Value& model,
                                              const std::shared_ptr<UITextFieldDelegate>& delegate);
    Setup2FAPage();

    const std::optional<std::string>& secretToken() const { return secretToken_; }
    void setSecretToken(std::optional<std::string> token) { secretToken_ = std::move(token); }
    const std::optional<std::string>& copyText() const { return copyText_; }
    void setCopyText(std::optional<std::string> text) { copyText_ = std::move(text); }
    const std::shared_ptr<UICopyOnlyTextField>& secretTokenTextField() const { return secretTokenTextField_; }
    const std::shared_ptr<FloatingPlaceholderTextField>& confirmationBox() const { return confirmationBox_; }
    const std::shared_ptr<UnderlineInputController>& codeConfirmationControllerFloating() const {
        return codeConfirmationControllerFloating_;
    }

    // The secret cannot be edited.
    bool textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange range,
                                                const std::string& string) override;

private:
    void build(const Value& model);
    void styleCodeField();
    std::shared_ptr<UIView> makeSecretBox();
    void layOut(const std::shared_ptr<UIView>& instruction, const std::shared_ptr<UIView>& secretBox,
                const std::shared_ptr<UIView>& prompt);

    std::optional<std::string> secretToken_;
    std::optional<std::string> copyText_;
    std::shared_ptr<UICopyOnlyTextField> secretTokenTextField_;
    std::shared_ptr<FloatingPlaceholderTextField> confirmationBox_;
    std::shared_ptr<UnderlineInputController> codeConfirmationControllerFloating_;
};
