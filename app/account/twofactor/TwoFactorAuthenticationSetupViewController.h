#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/pagecore/StepPageViewController.h"
#include "platform/uikit/UITextFieldDelegate.h"

// The two-factor set-up wizard the scripts open as "TwoFactorAuthenticationSetupView": up to
// four steps (password when included, recovery codes, authenticator, confirmation), each
// shown when the scripts send "transitionToPage" with its texts. It only shows the step and
// hands every step-button tap, with the step's typed texts, back to the scripts' callback;
// nothing is validated here. Main thread only.
class TwoFactorAuthenticationSetupViewController : public StepPageViewController, public UITextFieldDelegate {
public:
    class TwoFactorAuthPage {
    public:
        enum Case { setPassword, recoveryCodes, setup2FA, confirmation };

        constexpr TwoFactorAuthPage(Case value) : value_(value) {}
        // Only an exact match, letter case included.
        static std::optional<TwoFactorAuthPage> fromRawValue(const std::string& rawValue);

        std::string rawValue() const;
        int stepIndex() const { return static_cast<int>(value_); }
        Case value() const { return value_; }
        bool operator==(const TwoFactorAuthPage&) const = default;

    private:
        Case value_;
    };

    TwoFactorAuthenticationSetupViewController();
    explicit TwoFactorAuthenticationSetupViewController(std::string nibName);

    bool shouldIncludePasswordSetup() const { return shouldIncludePasswordSetup_; }
    void setShouldIncludePasswordSetup(bool include) { shouldIncludePasswordSetup_ = include; }
    // The step shown now, by the class of the current step view.
    std::optional<TwoFactorAuthPage> currentAuthPage();
    // The step's view from the "transitionToPage" arguments, its button wired to this page;
    // none when the step view refused them.
    std::shared_ptr<StepPageView> makeStepPage(TwoFactorAuthPage page, const Value& model);
    // Sends the step shown and its typed texts to the callback.
    void nextPageButtonTapped();

    std::string name() const override { return "TwoFactorAuthenticationSetupView"; }
    bool setViewModel(const Value& model) override;
    bool transitionToPage(const Value& arguments) override;
    std::string getStepTitle(int index) override;
    int getNumberOfPoints() override;

    // Return in the password field moves to the repeated one; anywhere else it acts as a tap.
    bool textFieldShouldReturn(UITextField& textField) override;

private:
    bool shouldIncludePasswordSetup_ = true;
};
