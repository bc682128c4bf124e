/*
 * Opens, feeds and closes the new app, with booted_ choosing the path. An unbooted start stores
 * the link and settings, has setup build the view, and may present it; a booted start only deals
 * with a link. The new app collects the stored strings through getInitialURL and
 * getHybridAppSettings. close clears booted_, so the next start builds again, and starts_ tells a
 * dismissal that ends late whether such a start has happened.
 */
#include "app/hybrid/ReactNativeManager.h"

#include "app/hybrid/HybridShell.h"
#include "app/hybrid/RCTBootSplash.h"
#include "app/hybrid/keycommands/HardwareShortcutsViewController.h"
#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/NSURL.h"
#include "platform/jshost/RCTAppDelegate.h"
#include "platform/jshost/RCTLinkingManager.h"
#include "platform/jshost/RCTRootViewFactory.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"

namespace {
// The application delegate when it is the app's own (it derives from the host's base).
std::shared_ptr<RCTAppDelegate> appDelegate() {
    // The cast gives null when there is no delegate or it is of another class, so callers test the
    // result before using it.
    return std::dynamic_pointer_cast<RCTAppDelegate>(UIApplication::sharedApplication().delegate());
}

void popAllPages() {
    // Serves as the completion of both presentations of vc_, so the classic pages go away only
    // after the new app covers them.
    HybridShell::callShared(&HybridShell::popAllPages);
}
}  // namespace

ReactNativeManager& ReactNativeManager::shared() {
    static ReactNativeManager* manager = new ReactNativeManager();
    return *manager;
}

// The controller exists from the start, so close and clearOldHubAfterSignOut can ask for its
// presenter even if setup never ran.
ReactNativeManager::ReactNativeManager() : vc_(std::make_shared<HardwareShortcutsViewController>()) {}

bool ReactNativeManager::isNewHubListeningForURL() const {
    std::lock_guard lock(sharedFieldsMutex_);
    return isNewHubListeningForURL_;
}

void ReactNativeManager::setIsNewHubListeningForURL(bool listening) {
    std::lock_guard lock(sharedFieldsMutex_);
    isNewHubListeningForURL_ = listening;
}

std::optional<std::string> ReactNativeManager::initialURL() const {
    std::lock_guard lock(sharedFieldsMutex_);
    return initialURL_;
}

void ReactNativeManager::setInitialURLValue(std::optional<std::string> url) {
    std::lock_guard lock(sharedFieldsMutex_);
    initialURL_ = std::move(url);
}

std::optional<std::string> ReactNativeManager::hybridAppSettings() const {
    std::lock_guard lock(sharedFieldsMutex_);
    return hybridAppSettings_;
}

void ReactNativeManager::setHybridAppSettings(std::optional<std::string> settings) {
    std::lock_guard lock(sharedFieldsMutex_);
    hybridAppSettings_ = std::move(settings);
}

void ReactNativeManager::start(const std::shared_ptr<UIViewController>& viewController,
                               const std::optional<std::string>& deeplink, const std::string& settings,
                               bool withBootsplash) {
    // Counted before any early return, because close compares this number when its dismissal ends.
    ++starts_;
    if (!booted_) {
        Console::print(
            "ReactNativeManager: openNewApp: First time opening NewHub, setting initialURL & "
            "hybridAppSettings");
        // Both strings are stored before setup creates the root view, so they are in place as soon
        // as the new app's queue asks for them.
        setInitialURL(deeplink);
        setHybridAppSettings(settings);
        setup(deeplink, withBootsplash);
        if (withBootsplash && viewController) {
            viewController->presentViewController(vc_, true, [] { popAllPages(); });
        }
        // Set even when nothing was presented. A start without the boot splash leaves a built but
        // hidden new app, which clearOldHubAfterSignOut can show later.
        booted_ = true;
        return;
    }
    // A booted start without a link ends here, and the settings passed to it are not stored.
    if (!deeplink) return;
    if (isNewHubListeningForURL()) {
        // A link that cannot be parsed is logged and dropped; it is not kept as the initial URL
        // either.
        auto url = NSURL::URLWithString(*deeplink);
        if (!url) {
            Console::print("ReactNativeManager: Cannot cast " + *deeplink + " to Foundation.URL");
            return;
        }
        Console::print(
            "ReactNativeManager: start: NewHub is listening, sending URL to ReactNative via listener");
        RCTLinkingManager::openURL(UIApplication::sharedApplication(), url, Value::Dictionary());
        return;
    }
    Console::print(
        "ReactNativeManager: openNewApp: NewHub is not listening, setting initialURL & hybridAppSettings");
    // The new app has not added its listener yet, so the link waits here and replaces any earlier
    // one that was stored.
    setInitialURL(deeplink);
    setHybridAppSettings(settings);
}

void ReactNativeManager::setup(const std::optional<std::string>&, bool withBootsplash) {
    std::shared_ptr<UIView> rootView;
    if (auto delegate = appDelegate(); delegate && delegate->rootViewFactory()) {
        rootView =
            delegate->rootViewFactory()->viewWithModuleName(RNModuleName, Value::Dictionary(), Value());
    }
    if (withBootsplash) RCTBootSplash::initWithStoryboard("BootSplash", rootView);
    vc_->setView(rootView);
    // Presentation and transition styles must be set before vc_ is presented, which start does
    // only after setup returns.
    vc_->setModalPresentationStyle(UIModalPresentationStyle::FullScreen);
    vc_->setModalTransitionStyle(UIModalTransitionStyle::CrossDissolve);
}

void ReactNativeManager::close() {
    if (!booted_) return;
    // Cleared first, so a second close returns at once and a start during the dismissal takes the
    // building path.
    booted_ = false;
    {
        // The fields are cleared directly under one lock. Calling the setters here would lock the
        // same non-recursive mutex again and deadlock.
        std::lock_guard lock(sharedFieldsMutex_);
        isNewHubListeningForURL_ = false;
        initialURL_.reset();
        hybridAppSettings_.reset();
    }
    auto delegate = appDelegate();
    if (auto presenter = vc_->presentingViewController()) {
        // If starts_ is 3 now and a start arrives before the animation ends, the completion sees 4
        // and leaves the host alone. If it still sees 3, it drops the host. When vc_ is not
        // presented there is no dismissal, and the host stays.
        std::uint64_t startsAtClose = starts_;
        presenter->dismissViewControllerAnimated(true, [this, delegate, startsAtClose] {
            // A start during the dismissal already built on this host: keep it.
            if (delegate && delegate->rootViewFactory() && starts_ == startsAtClose) {
                delegate->rootViewFactory()->setReactHost(nullptr);
            }
        });
    }
    if (delegate) {
        if (auto root = ViewManager::getRootViewController())
            root->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::Light);
    }
    UIApplication::sharedApplication().setStatusBarStyle(UIStatusBarStyle::DarkContent);
}

std::optional<std::string> ReactNativeManager::getHybridAppSettings() {
    std::lock_guard lock(sharedFieldsMutex_);
    std::optional<std::string> settings = std::move(hybridAppSettings_);
    // A moved-from optional still counts as holding a value, so without this reset a second
    // request would get a leftover string instead of nothing.
    hybridAppSettings_.reset();
    return settings;
}

void ReactNativeManager::setInitialURL(const std::optional<std::string>& url) {
    // Because null is skipped, this method cannot clear the stored link; close and reset do that
    // by other means.
    if (!url) {
        Console::print("ReactNativeManager: setInitialURL: url is null, skipping");
        return;
    }
    Console::print("ReactNativeManager: setInitialURL: " + *url);
    setInitialURLValue(url);
}

std::optional<std::string> ReactNativeManager::getInitialURL() const {
    // Reading does not clear the link, unlike the settings string, so repeated requests get the
    // same one until it is replaced or the new app is closed.
    std::optional<std::string> url = initialURL();
    Console::print("ReactNativeManager: getInitialURL: " + url.value_or("nil"));
    return url;
}

void ReactNativeManager::clearOldHubAfterSignOut() {
    // A start with the boot splash may already have presented vc_, and a controller cannot be
    // presented a second time while it is on screen.
    if (vc_->presentingViewController()) {
        DAVOLogManager::logInfo(
            "NewHub is already presented, skipping execution of `clearOldHubAfterSignOut`");
        return;
    }
    if (!appDelegate()) return;
    if (auto root = ViewManager::getRootViewController())
        root->presentViewController(vc_, false, [] { popAllPages(); });
}

void ReactNativeManager::reset() {
    booted_ = false;
    setIsNewHubListeningForURL(false);
    setInitialURLValue(std::nullopt);
    setHybridAppSettings(std::nullopt);
    vc_ = std::make_shared<HardwareShortcutsViewController>();
    // Every callback field has to be listed here; one added to the class but not to this list
    // would survive a reset.
    for (ScriptValue* callback :
         {&displayClassicCallback_, &switchAccountCallback_, &shouldSetNVPCallback_,
          &completeOnboardingCallback_, &shouldUseStagingCallback_, &sendAuthTokenCallback_,
          &signOutFromOldHubCallback_, &signInToOldHubCallback_, &hideDialogCallback_}) {
        *callback = ScriptValue();
    }
}
