/*
 * Drives the app from outside: launches it, waits until it is at rest, looks up and dumps its
 * views, and puts the shared platform state back. Rest means no background work, no work due on
 * the main queue and no transition or animation. Waiting rests on one repeated check, look, which
 * reschedules itself on the main run loop until the app is at rest or the limit has passed;
 * whenSettled starts it and returns, while settle also turns the loop until the verdict is in.
 * View lookups and dumps are handed on to ViewFinder and ViewTreeDumper.
 */
#include "platform/driver/AppDriver.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/analytics/AnalyticsApp.h"
#include "platform/backgroundtasks/BGTaskScheduler.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/components/sidemenu/SideMenuSettings.h"
#include "platform/driver/ViewFinder.h"
#include "platform/driver/ViewTreeDumper.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/QueuedWork.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/html/HTMLRendererFonts.h"
#include "platform/network/ImageLoadingConfiguration.h"
#include "platform/oauth/OAuthSignIn.h"
#include "platform/passkit/PKAddPaymentPassViewController.h"
#include "platform/passkit/PKPassLibrary.h"
#include "platform/push/PushMessaging.h"
#include "platform/security/Keychain.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIGestureEnvironment.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UIInputAccessoryHost.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIMenuController.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIWindow.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"

namespace {
// A wait for the app to be idle, looked at again until it is or the limit has passed.
struct Wait {
    std::function<void(bool)> then;
    double start;
    // The looks that found work due on the main queue: on a virtual clock, where that work
    // takes no time, each counts as one interval waited, so that work without end meets the limit.
    int busyLooks = 0;
};

// Calls the callback once, with true at rest or false at the limit, and otherwise schedules the
// next look. The scheduled closure holds the shared pointer, which keeps the wait alive between
// looks.
void look(const std::shared_ptr<Wait>& wait) {
    // Asked before the limit, so an app that comes to rest just as time runs out still counts as
    // settled.
    if (AppDriver::isSettled()) return wait->then(true);
    RunLoop& loop = RunLoop::main();
    double waited = loop.now() - wait->start;
    // A virtual clock stands still while due work runs, so the time waited alone would stay at
    // zero for work that keeps posting more. Ten busy looks add ten check intervals here.
    if (loop.isVirtualClock()) waited += wait->busyLooks * AppDriver::kSettleCheckInterval;
    if (waited >= AppDriver::kSettleLimit) return wait->then(false);
    // Movement and background work need time to pass, so the next look comes an interval later;
    // looking again at once would only spin.
    if (AppDriver::isMoving() || QueuedWork::inFlight()) {
        loop.after(AppDriver::kSettleCheckInterval, [wait] { look(wait); });
        return;
    }
    // Only work due now: looked at again on the next turn, behind it.
    ++wait->busyLooks;
    loop.async([wait] { look(wait); });
}
}  // namespace

bool AppDriver::launch(std::shared_ptr<UIApplicationDelegate> delegate, const Value& launchOptions) {
    UIKIT_ASSERT_MAIN_THREAD();
    UIApplication::sharedApplication().setDelegate(delegate);
    // The delegate's launch method runs while the application is inactive. It becomes active only
    // afterwards, and does so even when the delegate returns false.
    UIApplication::sharedApplication().setApplicationState(UIApplicationState::Inactive);
    // With no delegate there is nobody to decline, so the launch counts as successful.
    bool launched = !delegate || delegate->applicationDidFinishLaunchingWithOptions(
                                     UIApplication::sharedApplication(), launchOptions);
    becomeActive();
    return launched;
}

bool AppDriver::launch(const std::string& delegateClassName, const Value& launchOptions) {
    auto delegate =
        std::dynamic_pointer_cast<UIApplicationDelegate>(ClassRegistry::shared().create(delegateClassName));
    // Covers both a name the registry cannot create and an object that is no application delegate.
    // The application is left untouched in either case.
    if (!delegate) {
        SystemLog::write("Unable to instantiate the UIApplication delegate of class " + delegateClassName);
        return false;
    }
    return launch(std::move(delegate), launchOptions);
}

// Runs any pending layout, so that frames read afterwards are up to date.
void AppDriver::layOutShownWindows() {
    for (const auto& window : ViewFinder::shownWindowsFrontFirst()) window->layoutIfNeeded();
}

bool AppDriver::isMoving() {
    return UIApplication::sharedApplication().isInTransition() || UIViewAnimator::shared().isAnimating();
}

bool AppDriver::isSettled() {
    // The queued work of other threads is asked about before the main queue: a task posts what
    // it hands back before it ends, so the work is in sight in one of the two.
    return !QueuedWork::inFlight() && !RunLoop::main().hasWorkDue() && !isMoving();
}

// Meant for a wait that failed: the last answer is what remains when the other two are ruled out,
// so it is also returned when the app is at rest.
const char* AppDriver::whatKeepsItBusy() {
    if (isMoving()) return "the screen still moves";
    if (QueuedWork::inFlight()) return "a background queue still has work";
    return "the main queue still has work";
}

// The first look happens inside this call, so for an app already at rest the callback runs before
// it returns.
void AppDriver::whenSettled(std::function<void(bool settled)> then) {
    look(std::make_shared<Wait>(Wait{std::move(then), RunLoop::main().now()}));
}

// Blocks the caller while turning the main run loop itself, and returns false if the limit passed
// first.
bool AppDriver::settle() {
    UIKIT_ASSERT_MAIN_THREAD();
    RunLoop& loop = RunLoop::main();
    std::optional<bool> settled;
    // The callback writes to a local by reference, so this method must not return before it has
    // been called; the loop below ends only then.
    whenSettled([&settled](bool atRest) { settled = atRest; });
    auto done = [&settled] { return settled.has_value(); };
    while (!settled) {
        // The work due now runs first, without moving the clock: it may start a transition.
        if (loop.runUntil(done, 0)) break;
        if (loop.isVirtualClock()) {
            // Nothing else moves a virtual clock during this loop. Steps of half an interval are
            // finer than the gap between looks, and the work that falls due is run between them.
            loop.advance(kSettleCheckInterval / 2);
        } else {
            // The extra second lets the wait reach its own limit and report false before this call
            // gives up.
            loop.runUntil(done, kSettleLimit + 1);
        }
    }
    // Done even after a failed wait, so the caller can inspect what is on screen in both cases.
    layOutShownWindows();
    return *settled;
}

// Returns the shared platform objects to their starting state, so that one run does not leak into
// the next. A new shared object with state that outlives a run needs its own line here.
void AppDriver::reset() {
    PermissionPrompts::reset();
    // First responders are given up before the application is reset, while its windows can still
    // be reached through it.
    for (const auto& window : UIApplication::sharedApplication().windows())
        window->setFirstResponder(nullptr);
    UIApplication::sharedApplication().reset();
    UIScreen::mainScreen().reset();
    // The device has no single reset here, so its idiom, orientation and versions are put back one
    // by one: a phone, upright, on the newest system.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Phone);
    UIDevice::currentDevice().setOrientation(UIDeviceOrientation::Portrait);
    UIDevice::currentDevice().setAvailabilityMajorVersion(UIDevice::kNewestSystemMajorVersion);
    UIDevice::currentDevice().setSystemVersion(std::nullopt);
    SideMenuSettings::reset();
    UIViewAnimator::shared().reset();
    UIGestureEnvironment::shared().reset();
    resetKeyboard();
    UIInputAccessoryHost::reset();
    UIPasteboard::generalPasteboard().reset();
    UIMenuController::sharedMenuController().reset();
    ActionSheetStringPicker::reset();
    UIImagePickerController::resetAvailability();
    SystemLog::setEchoToStandardError(false);
    SystemLog::clear();
    AnalyticsApp::reset();
    HTMLRendererFonts::reset();
    ImageLoadingConfiguration::reset();
    Keychain::setDefaultAccessibility(KeychainAccessibility::WhenUnlocked);
    BGTaskScheduler::sharedScheduler().reset();
    PushMessaging::shared().reset();
    UNUserNotificationCenter::currentNotificationCenter().reset();
    PKPassLibrary::reset();
    PKAddPaymentPassViewController::reset();
    OAuthSignIn::sharedInstance().reset();
}

std::shared_ptr<UIView> AppDriver::findView(const std::string& identifierOrLabel, GestureOutcome* refusal) {
    return ViewFinder::findView(identifierOrLabel, refusal);
}

std::shared_ptr<UIView> AppDriver::coverOf(const std::shared_ptr<UIView>& view) {
    return ViewFinder::coverOf(view);
}

std::string AppDriver::describe(const UIView& view) {
    return ViewFinder::describe(view);
}

std::string AppDriver::dumpViewTree() {
    return ViewTreeDumper::dumpApplication();
}

std::string AppDriver::dumpViewTree(const std::shared_ptr<UIView>& view) {
    return ViewTreeDumper::dump(view);
}

std::string AppDriver::dumpShown(const std::shared_ptr<UIView>& view) {
    return ViewTreeDumper::dumpShown(view);
}

bool AppDriver::isDumpLine(std::string_view line) {
    return ViewTreeDumper::isTreeLine(line);
}

std::string AppDriver::dumpPasteboard() {
    return ViewTreeDumper::dumpPasteboard();
}
