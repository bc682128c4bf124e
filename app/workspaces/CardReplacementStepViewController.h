#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/pagecore/StepPageViewController.h"
#include "app/workspaces/CardReplacementChooseReasonStepDelegate.h"
#include "platform/uikit/UITextFieldDelegate.h"

// The three-step page on which a company card's replacement is asked for: the reason, the
// delivery address, then the confirmation code. The scripts open it by view name, give it the
// function that receives every "next" under "callback", and show each step with
// "transitionToPage"; the page never moves on by itself. Each "next" sends the step's result
// as an array of texts whose first element names the step. It checks nothing: validating the
// reason, the address and the code is the scripts' business. Main thread only.
class CardReplacementStepViewController : public StepPageViewController,
                                          public CardReplacementChooseReasonStepDelegate,
                                          public UITextFieldDelegate {
public:
    enum class ReplacementStepPage { chooseReason, confirmAddress, confirmation };
    // "CHOOSE_REASON", "CONFIRM_ADDRESS", "CONFIRMATION", matched exactly.
    static std::optional<ReplacementStepPage> pageWithRawValue(const std::string& rawValue);
    static std::string rawValue(ReplacementStepPage page);
    // The page's point on the progress bar, and its title there.
    static int stepIndex(ReplacementStepPage page);
    static std::string progressTitle(ReplacementStepPage page);

    std::string name() const override { return "CardReplacementStepViewController"; }
    const std::string& reasonCode() const { return reasonCode_; }

    bool setViewModel(const Value& model) override;
    bool transitionToPage(const Value& arguments) override;
    std::string getStepTitle(int index) override;
    int getNumberOfPoints() override { return 3; }

    // The step view of that page built from the model; nothing when the step refuses it.
    virtual std::shared_ptr<StepPageView> makeStepPage(ReplacementStepPage page, const Value& model);
    // The page whose step view is on show, told by the step view's class.
    std::optional<ReplacementStepPage> currentPage();
    // The submit button of every step.
    virtual void nextPageButtonTapped();
    virtual void dismissKeyboard();

    void didChooseReason(const std::string& code) override { reasonCode_ = code; }

private:
    std::string reasonCode_;
};
