/*
 * Builds the code-entry step in one pass: make creates the view, gives the code field its delegate
 * and runs applyModel, which checks the texts, fills the labels, styles the field and lays
 * everything out. A refused model ends that pass early, and make then drops the view, so a caller
 * gets either a finished step or null. The code field belongs to the underline controller, and
 * styling, layout and validateCode each fetch it from there.
 */
#include "app/workspaces/CardReplacementConfirmationStep.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/PassthroughStackView.h"
#include "app/uikit/PassthroughView.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UILabelTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"

namespace {
// One message serves all four texts, so the log does not tell which of them was absent or of the
// wrong type.
constexpr const char* kRefused = "CardReplacementConfirmationStep missing required strings in model";
}  // namespace

std::shared_ptr<CardReplacementConfirmationStep> CardReplacementConfirmationStep::make(
    const Value& model, const std::shared_ptr<UITextFieldDelegate>& textFieldDelegate) {
    auto step = StepPageView::make<CardReplacementConfirmationStep>();
    // This comes before the model is applied, so the delegate is already in place when applyModel
    // sets the placeholder and styles the field.
    step->validateCodeControllerFloating_->textInput()->setDelegate(textFieldDelegate);
    if (!step->applyModel(model)) {
        DAVOLogManager::logAlert(kRefused);
        return nullptr;
    }
    return step;
}

CardReplacementConfirmationStep::CardReplacementConfirmationStep()
    : StepPageView(CGRect()),
      stepMessageLabel_(std::make_shared<UILabel>()),
      validateCodeLabel_(std::make_shared<UILabel>()),
      validateCodeControllerFloating_(std::make_shared<UnderlineInputController>(
          std::make_shared<FloatingPlaceholderTextField>(CGRect()))) {}

// The cast is needed because the text is read through the concrete field class. The controller of
// the confirmation step swaps an empty optional for an error text, so a field of another class
// shows up in the result sent to the scripts.
std::optional<std::string> CardReplacementConfirmationStep::validateCode() const {
    auto field =
        std::dynamic_pointer_cast<FloatingPlaceholderTextField>(validateCodeControllerFloating_->textInput());
    if (!field) return std::nullopt;
    return field->text();
}

// Checks only that each text is present and is a string, so an empty string passes. It is meant to
// run once per step, because setUpLayout adds a new button stack and activates new constraints on
// every run.
bool CardReplacementConfirmationStep::applyModel(const Value& model) {
    // The placeholder goes on the field before the other texts are read.
    const Value* placeholder = model.find("placeholder");
    if (!placeholder || !placeholder->isString()) return false;
    validateCodeControllerFloating_->setPlaceholderText(placeholder->asString());
    const Value* message = model.find("stepMessage");
    if (!message || !message->isString()) return false;
    const Value* buttonText = model.find("nextButtonText");
    if (!buttonText || !buttonText->isString()) return false;
    const Value* codeLabel = model.find("validateCodeLabel");
    if (!codeLabel || !codeLabel->isString()) return false;

    // Nothing below can refuse the model any more, so the labels, the button and the layout are
    // touched only once all four texts are known to be there.
    stepMessageLabel_->setText(message->asString());
    validateCodeLabel_->setText(codeLabel->asString());
    submitButton()->setTitle(buttonText->asString(), UIControlStateNormal);
    UILabelTallyvane::styleBodyMessage(validateCodeLabel_);
    UILabelTallyvane::styleBodyMessage(stepMessageLabel_);
    styleCodeField();
    setUpLayout();
    return true;
}

// Works on two objects: the field itself takes the settings for the typed text and the keyboard,
// while the controller takes those for the placeholder and the underline. The text and the inline
// placeholder both use the regular font at 16, so they have to be changed together to keep
// matching.
void CardReplacementConfirmationStep::styleCodeField() {
    auto field = validateCodeControllerFloating_->textInput();
    field->setFont(UIFontTallyvane::appFontRegularOfSize(16));
    field->setClearButtonMode(UITextFieldViewMode::Never);
    field->setTextColor(UIColorTallyvane::textBody());
    field->setKeyboardType(UIKeyboardType::NumberPad);
    field->setReturnKeyType(UIReturnKeyType::Continue);
    auto& controller = *validateCodeControllerFloating_;
    controller.setUnderlineViewMode(UITextFieldViewMode::Never);
    // The active and normal colours are the same, so the floating placeholder keeps its colour
    // when the field gains or loses focus.
    controller.setFloatingPlaceholderActiveColor(UIColorTallyvane::textSupporting());
    controller.setFloatingPlaceholderNormalColor(UIColorTallyvane::textSupporting());
    controller.setInlinePlaceholderFont(UIFontTallyvane::appFontRegularOfSize(16));
    controller.setInlinePlaceholderColor(UIColorTallyvane::textSupporting());
}

void CardReplacementConfirmationStep::setUpLayout() {
    auto field = validateCodeControllerFloating_->textInput();
    // Each view joins the step before its constraints are activated, because Auto Layout needs
    // both ends of a constraint in one view tree. Here they only get the full width; the vertical
    // places follow below.
    for (const auto& view :
         std::vector<std::shared_ptr<UIView>>{stepMessageLabel_, validateCodeLabel_, field}) {
        UIViewTallyvane::addSubviewsForAutoLayout(*this, {view});
        NSLayoutConstraint::activateConstraints({
            view->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
            view->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        });
    }
    // The stack starts under the code label, over the field: touches that miss the button
    // must reach the field.
    auto stack = addVerticalStack({std::make_shared<PassthroughView>(CGRect()), submitButton()},
                                  std::make_shared<PassthroughStackView>(CGRect()));
    // The stack hangs from the code label and not from the field, which is why the two overlap.
    // With labels 20 high, the message spans 22 to 42, the code label 64 to 84 and the field 106
    // to 166, while the stack starts at 84. The trailing and bottom constants are negative because
    // moving inward from those edges means going left and up.
    NSLayoutConstraint::activateConstraints({
        field->heightAnchor().constraintEqualToConstant(60),
        stepMessageLabel_->topAnchor().constraintEqualToAnchor(topAnchor(), 22),
        validateCodeLabel_->topAnchor().constraintEqualToAnchor(stepMessageLabel_->bottomAnchor(), 22),
        field->topAnchor().constraintEqualToAnchor(validateCodeLabel_->bottomAnchor(), 22),
        stack->topAnchor().constraintEqualToAnchor(validateCodeLabel_->bottomAnchor()),
        stack->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), 26),
        stack->trailingAnchor().constraintEqualToAnchor(trailingAnchor(), -26),
        stack->bottomAnchor().constraintEqualToAnchor(bottomAnchor(), -24),
    });
}
