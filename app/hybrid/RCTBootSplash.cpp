#include "app/hybrid/RCTBootSplash.h"

#include <deque>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/Timer.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIViewController.h"

namespace {
// Hides a splash that no one hid, once the new app's first hide requests are waiting.
constexpr double kSafetyTimerInterval = 0.35;
constexpr double kFadeDuration = 0.25;

struct BootSplashState {
    std::shared_ptr<UIView> rootView;
    std::shared_ptr<UIView> splashView;
    std::deque<RCTBootSplash::Resolve> pendingResolutions;
    bool fade = false;
};

BootSplashState& state() {
    static BootSplashState splash;
    return splash;
}
}  // namespace

void RCTBootSplash::initWithStoryboard(const std::string& storyboardName,
                                       const std::shared_ptr<UIView>& rootView) {
    // The process is never an app extension here: the share extension is its own program.
    if (isInitialized()) return;
    Timer::scheduledTimerWithTimeInterval(kSafetyTimerInterval, false, [](Timer&) {
        if (!state().pendingResolutions.empty()) hideAndClearPromiseQueue();
    });
    if (!rootView) return;

    BootSplashState& splash = state();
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
    splash.splashView = view;
    rootView->addSubview(view);
    // The host's loading-view hooks and its script-loaded notifications belong to the new app's
    // host, which this root view is not part of.
}

void RCTBootSplash::hide(bool fade) {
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
        DispatchQueue::main().async([] {
            BootSplashState& current = state();
            auto root = current.rootView;
            if (!root) return clearResolveQueue();
            UIView::transition(
                root, kFadeDuration, UIViewAnimationOptionTransitionCrossDissolve,
                [] {
                    if (auto view = state().splashView) view->setHidden(true);
                },
                [](bool) {
                    if (auto view = state().splashView) view->removeFromSuperview();
                    state().splashView = nullptr;
                    clearResolveQueue();
                });
        });
        return;
    }
    if (isLoadingViewVisible()) {
        splash.splashView->setHidden(true);
        splash.splashView->removeFromSuperview();
        splash.splashView = nullptr;
    }
    clearResolveQueue();
}

void RCTBootSplash::clearResolveQueue() {
    auto& pending = state().pendingResolutions;
    while (!pending.empty()) {
        Resolve resolve = std::move(pending.front());
        pending.pop_front();
        if (resolve) resolve(Value(true));
    }
}

void RCTBootSplash::bringSubviewToFrontIfInitialized() {
    if (!isInitialized()) return;
    state().rootView->bringSubviewToFront(state().splashView);
}

bool RCTBootSplash::isInitialized() {
    return state().rootView && state().splashView;
}

bool RCTBootSplash::isLoadingViewVisible() {
    return state().splashView && !state().splashView->isHidden();
}

std::shared_ptr<UIView> RCTBootSplash::splashView() {
    return state().splashView;
}
