/*
 * Holds stateless helpers for the wizard's step views: one checks and collects the texts of a
 * model, the others apply a common look to input fields and tinted buttons. Setup2FAPage, for one,
 * checks its model here before it builds and styles its views.
 */
#include "app/account/twofactor/TwoFactorStepStyler.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/UIButtonTallyvane.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"

// All or nothing: strings gathered before the failing key are dropped with the map. A model that
// is not a dictionary fails at the first key, and the alert names the class but not the key.
std::optional<TwoFactorStepStyler::Strings> TwoFactorStepStyler::requiredStrings(
    const Value& model, std::initializer_list<const char*> keys, const std::string& className) {
    Strings strings;
    for (const char* key : keys) {
        const Value* value = model.isDictionary() ? model.find(key) : nullptr;
        if (!value || !value->isString()) {
            DAVOLogManager::logAlert(className + " missing required strings in model");
            return std::nullopt;
        }
        strings[key] = value->asString();
    }
    return strings;
}

// The placeholder settings go to the controller and are applied even when the result is false; the
// cast guards just the settings that need the field itself.
bool TwoFactorStepStyler::styleFloatingField(UnderlineInputController& controller) {
    controller.setUnderlineViewMode(UITextFieldViewMode::Never);
    controller.setFloatingPlaceholderActiveColor(UIColorTallyvane::textSupporting());
    controller.setFloatingPlaceholderNormalColor(UIColorTallyvane::textSupporting());
    controller.setInlinePlaceholderFont(UIFontTallyvane::appFontRegularOfSize(16));
    controller.setInlinePlaceholderColor(UIColorTallyvane::textSupporting());
    auto field = std::dynamic_pointer_cast<FloatingPlaceholderTextField>(controller.textInput());
    if (!field) return false;
    field->setFont(UIFontTallyvane::appFontRegularOfSize(16));
    field->setClearButtonMode(UITextFieldViewMode::Never);
    field->setTextColor(UIColorTallyvane::textBody());
    return true;
}

void TwoFactorStepStyler::styleTintedButton(const std::shared_ptr<UIButton>& button, const std::string& title,
                                            const std::string& imageName) {
    button->setTitle(title, UIControlStateNormal);
    auto image = UIImage::imageNamed(imageName);
    // Template rendering keeps the image's shape and paints it in the tint colour set below. When
    // no image of that name is found, the button is left with its title.
    button->setImage(image ? image->imageWithRenderingMode(UIImageRenderingMode::AlwaysTemplate) : nullptr,
                     UIControlStateNormal);
    button->setTintColor(UIColorTallyvane::brandGreen());
    button->titleLabel()->setFont(UIFontTallyvane::appFontRegularOfSize(14));
    UIButtonTallyvane::setImageTitleSpacing(button, 7);
}
