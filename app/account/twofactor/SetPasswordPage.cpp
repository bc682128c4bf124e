/*
 * Builds the step where a password is typed twice, and hands both entries to its owner. The two
 * field controllers exist from construction on, so the factory can attach the caller's delegate
 * before it checks the model and builds the rest. Building styles the fields, fills the labels,
 * placeholders and button title from the model, and then lays everything out in one container.
 * Nothing here compares the two entries or reacts to typing; the getters read the fields' current
 * text when asked.
 */
#include "app/account/twofactor/SetPasswordPage.h"

#include "app/account/twofactor/TwoFactorStepStyler.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/StringTallyvane.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UILabelTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextFieldDelegate.h"

namespace {
// The controller exposes its input as a general type, so it is cast to the concrete field to reach
// the text. The cast gives null for another type or for no input, and the answer is then none.
std::optional<std::string> textOf(const UnderlineInputController& controller) {
    auto field = std::dynamic_pointer_cast<FloatingPlaceholderTextField>(controller.textInput());
    if (!field) return std::nullopt;
    return field->text();
}
}  // namespace

std::shared_ptr<SetPasswordPage> SetPasswordPage::make(const Value& model,
                                                       const std::shared_ptr<UITextFieldDelegate>& delegate) {
    auto page = StepPageView::make<SetPasswordPage>();
    // Both fields share one delegate, which therefore has to tell them apart by the field it is
    // called with.
    page->passwordControllerFloating_->textInput()->setDelegate(delegate);
    page->confirmPasswordControllerFloating_->textInput()->setDelegate(delegate);
    // On failure the page made above is not built or returned. On success the keys read in build
    // are known to hold strings, which is why its lookups go untested.
    if (!TwoFactorStepStyler::requiredStrings(
            model, {"placeholder", "confirmPlaceholder", "messageIntro", "messageMain", "nextButtonText"},
            "SetPasswordPage")) {
        return nullptr;
    }
    page->build(model);
    return page;
}

// The fields start with an empty rectangle because their size comes from constraints: the height
// in styleFields, the width and position in layOut.
SetPasswordPage::SetPasswordPage()
    : passwordControllerFloating_(std::make_shared<UnderlineInputController>(
          std::make_shared<FloatingPlaceholderTextField>(CGRect()))),
      confirmPasswordControllerFloating_(std::make_shared<UnderlineInputController>(
          std::make_shared<FloatingPlaceholderTextField>(CGRect()))) {}

std::optional<std::string> SetPasswordPage::password() const {
    return textOf(*passwordControllerFloating_);
}

std::optional<std::string> SetPasswordPage::confirmPassword() const {
    return textOf(*confirmPasswordControllerFloating_);
}

void SetPasswordPage::build(const Value& model) {
    styleFields();

    auto intro = std::make_shared<UILabel>();
    UILabelTallyvane::styleBodyMessageDark(intro);
    intro->setAttributedText(
        StringTallyvane::boldingEmailAddresses(model.find("messageIntro")->asString(), 16));

    auto message = std::make_shared<UILabel>();
    UILabelTallyvane::styleMultilineSecondaryText(message);
    // Set after the shared style, so that this size is the one that lasts.
    message->setFont(UIFontTallyvane::appFontRegularOfSize(13));
    message->setText(model.find("messageMain")->asString());

    passwordControllerFloating_->setPlaceholderText(model.find("placeholder")->asString());
    confirmPasswordControllerFloating_->setPlaceholderText(model.find("confirmPlaceholder")->asString());
    submitButton()->setTitle(model.find("nextButtonText")->asString(), UIControlStateNormal);

    layOut(intro, message);
}

void SetPasswordPage::styleFields() {
    auto password = passwordControllerFloating_->textInput();
    auto confirm = confirmPasswordControllerFloating_->textInput();
    // The return key types only change how the key looks. Moving from the first field to the
    // second, or submitting from the second, is up to the delegate.
    password->setReturnKeyType(UIReturnKeyType::Next);
    confirm->setReturnKeyType(UIReturnKeyType::Continue);
    for (const auto& field : {password, confirm}) {
        field->setSecureTextEntry(true);
        field->setTranslatesAutoresizingMaskIntoConstraints(false);
        // The height can be activated before the field has a parent, since it involves no other
        // view. layOut then needs only top edges: the second field starts 60 + 10 = 70 below the
        // top of the first.
        field->heightAnchor().constraintEqualToConstant(60)->setActive(true);
    }
    for (const auto& controller : {passwordControllerFloating_, confirmPasswordControllerFloating_}) {
        // A styling failure is logged but does not stop the page, and the loop goes on to the
        // other field, so there can be two alerts.
        if (!TwoFactorStepStyler::styleFloatingField(*controller)) {
            DAVOLogManager::logAlert("SetPasswordPage could not style textfields");
        }
    }
}

void SetPasswordPage::layOut(const std::shared_ptr<UIView>& intro, const std::shared_ptr<UIView>& message) {
    auto container = std::make_shared<UIView>();
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {container});
    auto password = passwordControllerFloating_->textInput();
    auto confirm = confirmPasswordControllerFloating_->textInput();
    std::shared_ptr<UIView> button = submitButton();
    // The constraints are collected and activated together at the end, when each view has its
    // place in the container; one between two siblings would fail if activated before both were
    // added.
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints{
        container->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        container->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        container->topAnchor().constraintEqualToAnchor(topAnchor()),
        container->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
    };
    // In this order: the repeated field stays the container's last text field.
    for (const std::shared_ptr<UIView>& view :
         {intro, message, std::shared_ptr<UIView>(password), std::shared_ptr<UIView>(confirm), button}) {
        UIViewTallyvane::addSubviewsForAutoLayout(container, {view});
        constraints.push_back(view->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor()));
        constraints.push_back(view->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor()));
    }
    // The views hang in a chain from the top, while the button is fixed 20 above the bottom. Its
    // distance from the second field is a minimum, so extra height collects there: in a container
    // 600 high with that field ending at 400, the button ends at 580 and may start no higher than
    // 430.
    constraints.insert(
        constraints.end(),
        {
            intro->topAnchor().constraintEqualToAnchor(container->topAnchor()),
            message->topAnchor().constraintEqualToAnchor(intro->bottomAnchor(), 10),
            password->topAnchor().constraintEqualToAnchor(message->bottomAnchor(), 20),
            confirm->topAnchor().constraintEqualToAnchor(password->bottomAnchor(), 10),
            button->topAnchor().constraintGreaterThanOrEqualToAnchor(confirm->bottomAnchor(), 30),
            button->bottomAnchor().constraintEqualToAnchor(container->bottomAnchor(), -20),
        });
    NSLayoutConstraint::activateConstraints(constraints);
}
