#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/StepPageView.h"
#include "platform/foundation/Value.h"

class FloatingPlaceholderTextField;
class UILabel;
class UITextFieldDelegate;
class UnderlineInputController;

// The last card replacement step: the step message, the label over the code field, the code
// field (number pad, no underline) and the submit button at the bottom. The button's stack
// lies over the code field and lets every touch that misses the button through to it.
// Main thread only.
class CardReplacementConfirmationStep : public StepPageView {
public:
    // Needs "placeholder", "stepMessage", "nextButtonText" and "validateCodeLabel" (texts);
    // without them it logs its alert and gives nothing. The delegate becomes the code field's.
    static std::shared_ptr<CardReplacementConfirmationStep> make(
        const Value& model, const std::shared_ptr<UITextFieldDelegate>& textFieldDelegate);
    CardReplacementConfirmationStep();

    const std::shared_ptr<UILabel>& stepMessageLabel() const { return stepMessageLabel_; }
    const std::shared_ptr<UILabel>& validateCodeLabel() const { return validateCodeLabel_; }
    const std::shared_ptr<UnderlineInputController>& validateCodeControllerFloating() const {
        return validateCodeControllerFloating_;
    }
    // The code field's text; nothing when the controller's input is not a code field.
    std::optional<std::string> validateCode() const;

private:
    bool applyModel(const Value& model);
    void styleCodeField();
    void setUpLayout();

    std::shared_ptr<UILabel> stepMessageLabel_;
    std::shared_ptr<UILabel> validateCodeLabel_;
    std::shared_ptr<UnderlineInputController> validateCodeControllerFloating_;
};
