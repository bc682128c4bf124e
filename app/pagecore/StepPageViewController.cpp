/*
 * Runs the shared part of a multi-step page and leaves the steps themselves to subclasses. Loading
 * the view pins the card inside the safe area and starts listening to the keyboard; the view model
 * then supplies the script function and sizes the progress bar. Scripts change step through
 * invokeViewMethod, which hands over to the subclass's transitionToPage, while the bar asks back
 * for the title under each point. The card is made lazily, so the model may arrive before or after
 * the view loads.
 */
#include "app/pagecore/StepPageViewController.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/StepPageContainerView.h"
#include "app/uikit/StepPageView.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIViewKeyboardHelpers.h"
#include "platform/components/steppedprogressbar/SteppedProgressBar.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UILayoutGuide.h"
#include "platform/uikit/UIScrollView.h"

namespace {
// A flow that forgot a hook is a programming error, not a failure to answer.
[[noreturn]] void mustBeOverridden(const std::string& function) {
    ProgramFault::stop("Function \"" + function + "\" must be overridden by a subclass");
}
}  // namespace

StepPageViewController::StepPageViewController() = default;

StepPageViewController::StepPageViewController(std::string nibName)
    : BaseViewController(std::move(nibName)) {}

std::shared_ptr<StepPageContainerView> StepPageViewController::stepPageView() {
    if (!stepPageView_) {
        // Needs the page to be owned by a shared pointer already, so the card cannot be made from
        // a constructor.
        stepPageView_ = StepPageContainerView::make(sharedFromThis<StepPageViewController>());
    }
    return stepPageView_;
}

std::shared_ptr<StepPageView> StepPageViewController::currentPage() {
    for (const auto& view : stepPageView()->pageHoldingView()->subviews()) {
        // Subviews of other kinds are skipped, so decoration in the page area does not hide the
        // step.
        if (auto page = std::dynamic_pointer_cast<StepPageView>(view)) return page;
    }
    return nullptr;
}

bool StepPageViewController::transitionToPage(const Value&) {
    mustBeOverridden("transitionToPage");
}

std::string StepPageViewController::getStepTitle(int) {
    mustBeOverridden("getStepTitle");
}

int StepPageViewController::getNumberOfPoints() {
    mustBeOverridden("getNumberOfPoints");
}

void StepPageViewController::viewDidLoad() {
    // The observers hold the page weakly: a strong capture would let the notification centre keep
    // a closed page alive.
    std::weak_ptr<StepPageViewController> weak = sharedFromThis<StepPageViewController>();
    auto adjust = [weak](const NSNotification& notification) {
        if (auto self = weak.lock()) self->adjustForKeyboard(notification);
    };
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(weak, UIKeyboardWillHideNotification, adjust);
    center.addObserver(weak, UIKeyboardWillChangeFrameNotification, adjust);

    auto root = view();
    root->setBackgroundColor(UIColorTallyvane::background());
    auto card = stepPageView();
    // The card must be in the tree before its constraints are activated, since UIKit rejects
    // constraints between views with no common ancestor.
    root->addSubview(card);
    auto safe = root->safeAreaLayoutGuide();
    // Offsets run rightwards and downwards, so the trailing and bottom edges need -10 to leave the
    // same 10 point margin that +10 leaves at the leading and top edges.
    NSLayoutConstraint::activateConstraints({
        card->leadingAnchor().constraintEqualToAnchor(safe->leadingAnchor(), 10),
        card->trailingAnchor().constraintEqualToAnchor(safe->trailingAnchor(), -10),
        card->topAnchor().constraintEqualToAnchor(safe->topAnchor(), 10),
        card->bottomAnchor().constraintEqualToAnchor(safe->bottomAnchor(), -10),
    });

    BaseViewController::viewDidLoad();
}

bool StepPageViewController::setViewModel(const Value& model) {
    // When the base class accepts the model, the callback is not read and the bar keeps its number
    // of points.
    if (BaseViewController::setViewModel(model)) return true;
    const Value* function = model.find("callback");
    // Refused before anything is stored, so an earlier callback stays in place.
    if (!function || !function->isScript()) return false;
    callback_ = ScriptValue::fromWrappedValue(*function);
    stepPageView()->progressBar()->setNumberOfPoints(getNumberOfPoints());
    return true;
}

ScriptValue StepPageViewController::invokeViewMethod(const std::string& methodName, const Value& arguments) {
    if (methodName == "transitionToPage") {
        return transitionToPage(arguments) ? VAVIVE::jsTrue() : VAVIVE::jsFalse();
    }
    // An unknown method is logged and answered with false, so a script's mistake does not stop the
    // program.
    DAVOLogManager::logAlert("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

void StepPageViewController::adjustForKeyboard(const NSNotification& notification) {
    stepPageView()->scrollView()->setContentInset(
        UIViewKeyboardHelpers::keyboardInsets(view(), notification, 50));
}

bool StepPageViewController::progressBarCanSelectStepAt(SteppedProgressBar&, int) {
    return false;
}

std::string StepPageViewController::progressBarTextAt(SteppedProgressBar&, int index,
                                                      SteppedProgressBarTextLocation location) {
    // The bar asks about each text position separately; an empty answer for the others leaves the
    // title only under the point.
    if (location != SteppedProgressBarTextLocation::Bottom) return "";
    return getStepTitle(index);
}
