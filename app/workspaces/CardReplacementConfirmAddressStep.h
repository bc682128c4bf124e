#pragma once

#include <memory>

#include "app/uikit/StepPageView.h"
#include "platform/foundation/Value.h"

class AddressValidationView;
class UILabel;

// The card replacement step that shows the delivery address in the address form for checking
// and editing: message and instructions over the form, the submit button at the bottom.
// Main thread only.
class CardReplacementConfirmAddressStep : public StepPageView {
public:
    // Needs "addressData" (a dictionary: the form's model) and "stepMessage", "instructions" and
    // "nextButtonText" (texts); without them it logs its alert and gives nothing.
    static std::shared_ptr<CardReplacementConfirmAddressStep> make(const Value& model);
    CardReplacementConfirmAddressStep();

    const std::shared_ptr<AddressValidationView>& addressValidationView() const {
        return addressValidationView_;
    }
    const std::shared_ptr<UILabel>& stepMessageLabel() const { return stepMessageLabel_; }
    const std::shared_ptr<UILabel>& instructionsLabel() const { return instructionsLabel_; }

    // The form sends the typed street, city and zip to its model's save-address function.
    virtual void saveAddress();

private:
    bool applyModel(const Value& model);
    void setUpLayout();

    std::shared_ptr<AddressValidationView> addressValidationView_;
    std::shared_ptr<UILabel> stepMessageLabel_;
    std::shared_ptr<UILabel> instructionsLabel_;
};
