#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/pagecore/BaseViewController.h"
#include "app/runtime/ScriptValue.h"
#include "platform/components/steppedprogressbar/SteppedProgressBarDelegate.h"

struct NSNotification;
class StepPageContainerView;
class StepPageView;

// Base of the multi-step pages: a card with a stepped progress bar (one point per step, the
// step's title under it) over the current step's view; the scripts give it the flow's function
// under "callback" and move it on with "transitionToPage". Concrete flows override the three
// hooks (the base versions stop the program) and call `callback` when the user moves on.
// Main thread only.
class StepPageViewController : public BaseViewController, public SteppedProgressBarDelegate {
public:
    StepPageViewController();
    explicit StepPageViewController(std::string nibName);

    const std::optional<ScriptValue>& callback() const { return callback_; }
    void setCallback(std::optional<ScriptValue> callback) { callback_ = std::move(callback); }
    // The card, made on first use with this page as its progress bar's delegate.
    std::shared_ptr<StepPageContainerView> stepPageView();
    void setStepPageView(std::shared_ptr<StepPageContainerView> view) { stepPageView_ = std::move(view); }
    // The first step view in the card's page area, if any.
    std::shared_ptr<StepPageView> currentPage();

    // Hooks of the concrete flows.
    virtual bool transitionToPage(const Value& arguments);
    virtual std::string getStepTitle(int index);
    virtual int getNumberOfPoints();

    std::string name() const override { return "StepPageViewController"; }
    void viewDidLoad() override;
    bool setViewModel(const Value& model) override;
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    virtual void adjustForKeyboard(const NSNotification& notification);

    // The bar's points are not for tapping; only the text under a point is shown.
    bool progressBarCanSelectStepAt(SteppedProgressBar& progressBar, int index) override;
    std::string progressBarTextAt(SteppedProgressBar& progressBar, int index,
                                  SteppedProgressBarTextLocation location) override;

private:
    std::optional<ScriptValue> callback_;
    std::shared_ptr<StepPageContainerView> stepPageView_;
};
