/*
 * Lays a storyboard's first view over a root view and takes it away on a hide request, a failed
 * bundle load or a timer. One process-wide state holds both views, the fade choice, the waiting
 * promises and the bundle observers. A script's hide request queues its promise before touching
 * the splash, so whichever path ends the splash also answers the promise. Once the splash view is
 * dropped the class counts as uninitialized, and a new splash can be started.
 */
#include "app/hybrid/RCTBootSplash.h"

#include <deque>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/jshost/RCTHost.h"
#include "platform/jshost/RCTModuleRegistry.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"

TALLYVANE_REGISTER_MODULE(RCTBootSplash, "");

namespace {
// Hides a splash that no one hid, once the new app's first hide requests are waiting.
constexpr double kSafetyTimerInterval = 0.35;
constexpr double kFadeDuration = 0.25;

struct BootSplashState {
    std::shared_ptr<UIView> rootView;
    std::shared_ptr<UIView> splashView;
    std::deque<RCTBootSplash::Resolve> pendingResolutions;
    // Written by hide(bool) while a splash is visible. The timer and the load failure do not set
    // it, so they use the last stored choice.
    bool fade = false;
    std::vector<NSNotificationCenter::Token> bundleObservers;
};

BootSplashState& state() {
    static BootSplashState splash;
    return splash;
}

// Clearing the tokens after removal makes a second call harmless: the loop then has nothing to
// remove.
void stopObservingBundle() {
    for (auto token : state().bundleObservers) NSNotificationCenter::defaultCenter().removeObserver(token);
    state().bundleObservers.clear();
}

void observeBundle() {
    // Drops the observers of an earlier start first, so that one notification does not run its
    // handler twice.
    stopObservingBundle();
    auto& center = NSNotificationCenter::defaultCenter();
    state().bundleObservers = {
        center.addObserverForName(RCTJavaScriptDidLoadNotification,
                                  [](const NSNotification&) { RCTBootSplash::onJavaScriptDidLoad(); }),
        center.addObserverForName(RCTJavaScriptDidFailToLoadNotification,
                                  [](const NSNotification&) { RCTBootSplash::onJavaScriptDidFailToLoad(); }),
    };
}
}  // namespace

std::vector<RCTMethod> RCTBootSplash::methodsToExport() {
    return {RCTMethod::of<RCTBootSplash>("hide", 0, RCTMethodKind::Promise, &RCTBootSplash::hide)};
}

DispatchQueue* RCTBootSplash::methodQueue() const {
    return &DispatchQueue::main();
}

Value RCTBootSplash::constantsToExport() {
    bool darkModeEnabled = false;
    // The call waits for the block to finish, which is why a local variable can be captured by
    // reference. Without a key window the answer stays false.
    DispatchQueue::main().sync([&darkModeEnabled] {
        auto window = UIApplication::sharedApplication().keyWindow();
        darkModeEnabled =
            window && window->traitCollection().userInterfaceStyle == UIUserInterfaceStyle::Dark;
    });
    Value::Dictionary constants;
    constants.set("darkModeEnabled", darkModeEnabled);
    return Value(std::move(constants));
}

Value RCTBootSplash::hide(const RCTMethodCall& call) {
    hideImpl(false, call.resolve);
    return Value();
}

void RCTBootSplash::hideImpl(bool fade, Resolve resolve) {
    // Queued before hide runs, because hide may empty the queue at once when no splash is visible;
    // a promise added afterwards would be left waiting.
    state().pendingResolutions.push_back(std::move(resolve));
    hide(fade);
}

void RCTBootSplash::initWithStoryboard(const std::string& storyboardName,
                                       const std::shared_ptr<UIView>& rootView) {
    // The process is never an app extension here: the share extension is its own program.
    if (isInitialized()) return;
    // Fires once, and leaves the splash alone when no promise is waiting at that moment.
    Timer::scheduledTimerWithTimeInterval(kSafetyTimerInterval, false, [](Timer&) {
        if (!state().pendingResolutions.empty()) hideAndClearPromiseQueue();
    });
    if (!rootView) return;

    BootSplashState& splash = state();
    // Stays set even when the storyboard yields no controller. isInitialized still answers false
    // then, since it needs the splash view too.
    splash.rootView = rootView;
    auto storyboard = UIStoryboard::storyboardWithName(storyboardName);
    auto controller = storyboard ? storyboard->instantiateInitialViewController() : nullptr;
    // Without the storyboard there is no picture to show.
    if (!controller) return;
    auto view = controller->view();
    CGRect bounds = rootView->bounds();
    view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    view->setFrame(bounds);
    view->setCenter({bounds.midX(), bounds.midY()});
    view->setHidden(false);
    // Recorded before the view is added: adding it to a BootSplashAwareUIWindow calls
    // bringSubviewToFrontIfInitialized, which then already finds both views.
    splash.splashView = view;
    rootView->addSubview(view);
    // Our host's root view has no loading indicator or loading view of its own to hand over.
    observeBundle();
}

void RCTBootSplash::onJavaScriptDidLoad() {
    // The splash stays until the new app hides it.
    stopObservingBundle();
}

void RCTBootSplash::onJavaScriptDidFailToLoad() {
    // The failure must not stay hidden behind the splash.
    hideAndClearPromiseQueue();
    stopObservingBundle();
}

void RCTBootSplash::hide(bool fade) {
    // A splash that is hidden but not yet removed also counts as not visible, so a request
    // arriving then is answered straight away.
    if (!isLoadingViewVisible()) {
        clearResolveQueue();
        return;
    }
    state().fade = fade;
    hideAndClearPromiseQueue();
}

void RCTBootSplash::hideAndClearPromiseQueue() {
    BootSplashState& splash = state();
    if (isLoadingViewVisible() && splash.fade) {
        // The fade starts in a later turn of the main queue, so the state is read afresh there,
        // and each step checks that its view still exists.
        DispatchQueue::main().async([] {
            BootSplashState& current = state();
            auto root = current.rootView;
            if (!root) return clearResolveQueue();
            UIView::transition(
                root, kFadeDuration, UIViewAnimationOptionTransitionCrossDissolve,
                [] {
                    // Hiding the view is the change that the cross-dissolve animates; it leaves
                    // the hierarchy only in the completion below.
                    if (auto view = state().splashView) view->setHidden(true);
                },
                [](bool) {
                    if (auto view = state().splashView) view->removeFromSuperview();
                    state().splashView = nullptr;
                    // Comes last, so callbacks run from here find the splash already removed.
                    clearResolveQueue();
                });
        });
        return;
    }
    if (isLoadingViewVisible()) {
        // The pointer is cleared last because both calls before it go through it.
        splash.splashView->setHidden(true);
        splash.splashView->removeFromSuperview();
        splash.splashView = nullptr;
    }
    clearResolveQueue();
}

void RCTBootSplash::clearResolveQueue() {
    auto& pending = state().pendingResolutions;
    while (!pending.empty()) {
        // Taken out of the queue before it is called, so a callback that re-enters this class
        // cannot meet its own entry again. A promise queued by a callback is picked up by the same
        // loop.
        Resolve resolve = std::move(pending.front());
        pending.pop_front();
        if (resolve) resolve(Value(true));
    }
}

void RCTBootSplash::bringSubviewToFrontIfInitialized() {
    // Guarantees that both pointers used below are set; after the splash is removed this method
    // does nothing.
    if (!isInitialized()) return;
    state().rootView->bringSubviewToFront(state().splashView);
}

bool RCTBootSplash::isInitialized() {
    return state().rootView && state().splashView;
}

bool RCTBootSplash::hasResolveQueue() {
    // The list is made when the program loads.
    return true;
}

bool RCTBootSplash::isLoadingViewVisible() {
    return state().splashView && !state().splashView->isHidden();
}

std::shared_ptr<UIView> RCTBootSplash::splashView() {
    return state().splashView;
}
