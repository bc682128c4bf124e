/*
 * Builds the step that shows the delivery address for checking and editing. make() creates the
 * step, and applyModel() checks the model, hands the address dictionary to the embedded form, sets
 * the texts and lays everything out. The form holds the address from then on, and saveAddress()
 * merely passes the request to it.
 */
#include "app/workspaces/CardReplacementConfirmAddressStep.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UILabelTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "app/workspaces/AddressItem.h"
#include "app/workspaces/AddressValidationView.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"

namespace {
// The submit button under a 20-point gap, 9 points in from each side.
constexpr double kButtonGap = 20;
constexpr double kButtonInset = 9;
// Never set on the button itself: it results from the container's height of 20 + 50 = 70 less the
// 20-point gap above the button.
constexpr double kButtonHeight = 50;
}  // namespace

// Callers must be ready for a null result, which is what an incomplete model gives.
std::shared_ptr<CardReplacementConfirmAddressStep> CardReplacementConfirmAddressStep::make(
    const Value& model) {
    auto step = StepPageView::make<CardReplacementConfirmAddressStep>();
    if (!step->applyModel(model)) {
        DAVOLogManager::logAlert("CardReplacementConfirmAddressStep missing required strings in model");
        return nullptr;
    }
    return step;
}

// The form and both labels exist from construction on, so the accessors never return null; their
// content arrives with applyModel.
CardReplacementConfirmAddressStep::CardReplacementConfirmAddressStep()
    : StepPageView(CGRect()),
      addressValidationView_(AddressValidationView::make()),
      stepMessageLabel_(std::make_shared<UILabel>()),
      instructionsLabel_(std::make_shared<UILabel>()) {}

void CardReplacementConfirmAddressStep::saveAddress() {
    addressValidationView_->saveAddress();
}

// Nothing is touched until all four entries have passed, so a refused model leaves no half-filled
// step. Empty texts pass, since only the type is checked.
bool CardReplacementConfirmAddressStep::applyModel(const Value& model) {
    const Value* address = model.find("addressData");
    if (!address || !address->isDictionary()) return false;
    const Value* message = model.find("stepMessage");
    if (!message || !message->isString()) return false;
    const Value* instructions = model.find("instructions");
    if (!instructions || !instructions->isString()) return false;
    const Value* buttonText = model.find("nextButtonText");
    if (!buttonText || !buttonText->isString()) return false;

    // Only the fact that the address is a dictionary has been checked; what it contains is left to
    // AddressItem and the form.
    addressValidationView_->configure(AddressItem(*address));
    stepMessageLabel_->setText(message->asString());
    instructionsLabel_->setText(instructions->asString());
    submitButton()->setTitle(buttonText->asString(), UIControlStateNormal);
    UILabelTallyvane::styleBodyMessage(stepMessageLabel_);
    UILabelTallyvane::styleBodyMessage(instructionsLabel_);
    setUpLayout();
    return true;
}

void CardReplacementConfirmAddressStep::setUpLayout() {
    // The wrapper lets the button be narrower than the other rows of the stack. The stack's inset
    // of 17 plus the button's 9 puts it 26 points from each side of the step, so a 375-point step
    // gives a button of 323 points.
    auto buttonContainer = std::make_shared<UIView>(CGRect());
    auto button = submitButton();
    // The button has to be inside the container before the constraints between them are activated,
    // as UIKit requires views in a constraint to share an ancestor.
    buttonContainer->addSubview(button);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{stepMessageLabel_, instructionsLabel_}) {
        UIViewTallyvane::addSubviewsForAutoLayout(*this, {view});
    }
    // The empty view has no fixed height, so it can absorb the room left between the form and the
    // button when the step is taller than its content.
    auto stack = addVerticalStack(
        {makeSpacer(19), addressValidationView_, std::make_shared<UIView>(CGRect()), buttonContainer},
        std::make_shared<UIStackView>(CGRect()));
    // The message starts 10 points above the step's top edge. The stack starts 5 points above the
    // bottom of the instructions, so its 19-point spacer leaves 19 - 5 = 14 points below them,
    // before any spacing the stack adds. Changing either number moves the form.
    NSLayoutConstraint::activateConstraints({
        button->leadingAnchor().constraintEqualToAnchor(buttonContainer->leadingAnchor(), kButtonInset),
        button->trailingAnchor().constraintEqualToAnchor(buttonContainer->trailingAnchor(), -kButtonInset),
        button->topAnchor().constraintEqualToAnchor(buttonContainer->topAnchor(), kButtonGap),
        button->bottomAnchor().constraintEqualToAnchor(buttonContainer->bottomAnchor()),
        // The stack places the container by its own height: the gap and the button.
        buttonContainer->heightAnchor().constraintEqualToConstant(kButtonGap + kButtonHeight),
        stepMessageLabel_->topAnchor().constraintEqualToAnchor(topAnchor(), -10),
        stepMessageLabel_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        stepMessageLabel_->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        instructionsLabel_->topAnchor().constraintEqualToAnchor(stepMessageLabel_->bottomAnchor(), 5),
        instructionsLabel_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        instructionsLabel_->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        stack->topAnchor().constraintEqualToAnchor(instructionsLabel_->bottomAnchor(), -5),
        stack->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), 17),
        stack->trailingAnchor().constraintEqualToAnchor(trailingAnchor(), -17),
        stack->bottomAnchor().constraintEqualToAnchor(bottomAnchor(), -24),
    });
}
