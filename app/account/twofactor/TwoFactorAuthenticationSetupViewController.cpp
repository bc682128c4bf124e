/*
 * Drives the two-factor wizard between the scripts and the step views. A "transitionToPage"
 * message names a step, which is turned into an enum case, a view and a point on the progress bar;
 * a tap on the step button goes the other way, as a list of arguments for the callback. The
 * current step is not stored but worked out from the class of the view on screen. Whether the
 * password step is included shifts the bar's indexes by one, so setViewModel should run before the
 * first transition.
 */
#include "app/account/twofactor/TwoFactorAuthenticationSetupViewController.h"

#include <array>

#include "app/account/twofactor/ConfirmationPage.h"
#include "app/account/twofactor/RecoveryCodesPage.h"
#include "app/account/twofactor/SetPasswordPage.h"
#include "app/account/twofactor/Setup2FAPage.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/StepPageContainerView.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/steppedprogressbar/SteppedProgressBar.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(TwoFactorAuthenticationSetupViewController);

namespace {
// The position of a name is the numeric value of its enum case, so this list and Case must keep
// the same order; "SETUP_2FA" at index 2 is setup2FA.
constexpr std::array<const char*, 4> kRawValues{"SET_PASSWORD", "RECOVERY_CODES", "SETUP_2FA",
                                                "CONFIRMATION"};
}  // namespace

using TwoFactorAuthPage = TwoFactorAuthenticationSetupViewController::TwoFactorAuthPage;

std::optional<TwoFactorAuthPage> TwoFactorAuthPage::fromRawValue(const std::string& rawValue) {
    for (std::size_t index = 0; index < kRawValues.size(); ++index) {
        if (rawValue == kRawValues[index]) return TwoFactorAuthPage(static_cast<Case>(index));
    }
    return std::nullopt;
}

// The bounds-checked at throws for a value outside the four names instead of reading past the
// array.
std::string TwoFactorAuthPage::rawValue() const {
    return kRawValues.at(static_cast<std::size_t>(value_));
}

TwoFactorAuthenticationSetupViewController::TwoFactorAuthenticationSetupViewController() = default;

TwoFactorAuthenticationSetupViewController::TwoFactorAuthenticationSetupViewController(std::string nibName)
    : StepPageViewController(std::move(nibName)) {}

// Empty when no step is shown yet or when the view is of none of the four classes. A new step
// class has to be added here too, or its taps are reported as "Tag error".
std::optional<TwoFactorAuthPage> TwoFactorAuthenticationSetupViewController::currentAuthPage() {
    auto view = currentPage();
    if (!view) return std::nullopt;
    if (std::dynamic_pointer_cast<SetPasswordPage>(view)) return TwoFactorAuthPage::setPassword;
    if (std::dynamic_pointer_cast<RecoveryCodesPage>(view)) return TwoFactorAuthPage::recoveryCodes;
    if (std::dynamic_pointer_cast<Setup2FAPage>(view)) return TwoFactorAuthPage::setup2FA;
    if (std::dynamic_pointer_cast<ConfirmationPage>(view)) return TwoFactorAuthPage::confirmation;
    return std::nullopt;
}

// The password and code steps get this controller as their text field delegate, which is how
// Return on the keyboard reaches textFieldShouldReturn. The other two steps take their model
// alone.
std::shared_ptr<StepPageView> TwoFactorAuthenticationSetupViewController::makeStepPage(TwoFactorAuthPage page,
                                                                                       const Value& model) {
    auto self = sharedFromThis<TwoFactorAuthenticationSetupViewController>();
    std::shared_ptr<StepPageView> view;
    switch (page.value()) {
        case TwoFactorAuthPage::setPassword:
            view = SetPasswordPage::make(model, self);
            break;
        case TwoFactorAuthPage::recoveryCodes:
            view = RecoveryCodesPage::make(model);
            break;
        case TwoFactorAuthPage::setup2FA:
            view = Setup2FAPage::make(model, self);
            break;
        case TwoFactorAuthPage::confirmation:
            view = ConfirmationPage::make(model);
            break;
    }
    if (!view) return nullptr;
    // The button's action holds the controller weakly, so that a step view the controller shows
    // does not in turn keep the controller alive.
    std::weak_ptr<TwoFactorAuthenticationSetupViewController> weak = self;
    view->submitButton()->addTarget(
        weak,
        [weak] {
            if (auto page = weak.lock()) page->nextPageButtonTapped();
        },
        UIControlEventTouchUpInside);
    return view;
}

// The first argument is the step's name, and the second place belongs to the confirmation code.
// The password step fills that place with a fixed text, giving four arguments with the two
// passwords third and fourth; the authenticator step sends two, and the remaining steps send the
// name alone.
void TwoFactorAuthenticationSetupViewController::nextPageButtonTapped() {
    view()->endEditing(true);
    auto page = currentAuthPage();
    std::vector<Value> arguments{Value(page ? page->rawValue() : "Tag error")};
    if (page == TwoFactorAuthPage::setPassword) {
        // The static cast is valid because currentAuthPage has just found this class with a
        // dynamic cast.
        auto form = std::static_pointer_cast<SetPasswordPage>(currentPage());
        arguments.emplace_back("placeholder for confirmation code argument");
        arguments.emplace_back(form->password().value_or("Password error"));
        arguments.emplace_back(form->confirmPassword().value_or("Confirm password error"));
    } else if (page == TwoFactorAuthPage::setup2FA) {
        auto form = std::static_pointer_cast<Setup2FAPage>(currentPage());
        arguments.emplace_back(form->confirmationBox()->text());
    }
    if (callback()) VAVIVE::callFunction(*callback(), arguments);
}

// The base class takes the model first, so a missing or non-boolean flag makes this return false
// after that part has been applied. The flag is stored before the bar is updated because
// getNumberOfPoints reads it.
bool TwoFactorAuthenticationSetupViewController::setViewModel(const Value& model) {
    if (!StepPageViewController::setViewModel(model)) return false;
    const Value* include = model.find("shouldIncludePasswordSetup");
    if (!include || !include->isBool()) return false;
    shouldIncludePasswordSetup_ = include->asBool();
    stepPageView()->progressBar()->setNumberOfPoints(getNumberOfPoints());
    return true;
}

// Each check comes before the transition, so a refused message leaves the current step on screen.
// The same arguments also serve as the model of the new step.
bool TwoFactorAuthenticationSetupViewController::transitionToPage(const Value& arguments) {
    const Value* raw = arguments.isDictionary() ? arguments.find("page") : nullptr;
    if (!raw || !raw->isString()) return false;
    auto page = TwoFactorAuthPage::fromRawValue(raw->asString());
    if (!page) return false;
    // With the password step, "RECOVERY_CODES" lands on point 1; without it, on point 0, and
    // "SET_PASSWORD" would give -1.
    int index = shouldIncludePasswordSetup_ ? page->stepIndex() : page->stepIndex() - 1;
    // The password step without its point on the bar has nowhere to show.
    if (index < 0) return false;
    auto view = makeStepPage(*page, arguments);
    if (!view) return false;
    stepPageView()->transition(currentPage(), view, index);
    return true;
}

// Shifts the index so that 0 means recovery in both layouts. With the password step, index 0
// becomes -1, "Password", and index 3 becomes 2, "Done"; without it, index 2 is already "Done".
std::string TwoFactorAuthenticationSetupViewController::getStepTitle(int index) {
    int step = shouldIncludePasswordSetup_ ? index - 1 : index;
    switch (step) {
        case -1:
            return "Password";
        case 0:
            return "Recovery";
        case 1:
            return "Verify";
        case 2:
            return "Done";
        default:
            DAVOLogManager::logWarning("iOS 2FA: Progress Bar had larger than expected index.");
            return "";
    }
}

// Has to agree with getStepTitle, which has titles for indexes 0 to 3 with the password step and 0
// to 2 without it.
int TwoFactorAuthenticationSetupViewController::getNumberOfPoints() {
    return shouldIncludePasswordSetup_ ? 4 : 3;
}

bool TwoFactorAuthenticationSetupViewController::textFieldShouldReturn(UITextField& textField) {
    // The Next key marks the first password field. The repeated one carries Continue, so Return
    // there falls through to the button's action.
    if (currentAuthPage() == TwoFactorAuthPage::setPassword &&
        textField.returnKeyType() == UIReturnKeyType::Next) {
        // The repeated field is the last text field of the step's content container.
        std::shared_ptr<UITextField> repeated;
        const auto& stepViews = currentPage()->subviews();
        if (!stepViews.empty()) {
            // The loop keeps overwriting its result, so the last text field wins. A field placed
            // after the repeated one would be picked instead, and the key check below would then
            // log the alert unless that field also carried Continue.
            for (const auto& view : stepViews.back()->subviews()) {
                if (auto field = std::dynamic_pointer_cast<UITextField>(view)) repeated = field;
            }
        }
        if (repeated && repeated->returnKeyType() == UIReturnKeyType::Continue) {
            repeated->becomeFirstResponder();
        } else {
            DAVOLogManager::logAlert("Delicate way of grabbing confirmPasswordTextField is broken");
        }
        return true;
    }
    nextPageButtonTapped();
    return true;
}
