/*
 * Plays the system's side of an app's life: state changes, shortcut items, links, pushes, size
 * class changes, rotation and notifications. The application's state is the shared thread through
 * it: becomeActive, resignActive and enterBackground move it, and leaveBackground is the half-step
 * that leaves the app inactive so that a delegate can take what is handed over before becomeActive
 * completes the move. Calls to the application delegate run on the caller's stack, while
 * notification requests go through deliver to the centre's thread and report back in a delivery
 * object. The position of each state change relative to the delegate call decides which state a
 * handler reads, so that order must be kept.
 */
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/driver/AppDriver.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "platform/uikit/UIApplicationShortcutItem.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIViewControllerTransitionCoordinator.h"
#include "platform/uikit/UIWindow.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"
#include "platform/usernotifications/UNUserNotificationCenterDelegate.h"

namespace {
UIApplication& application() {
    return UIApplication::sharedApplication();
}

// Sends the application itself as the notification's object, so observers that registered for that
// sender hear it too.
void post(const char* name) {
    NSNotificationCenter::defaultCenter().postNotificationName(name, application().sharedFromThis());
}

// Looks the delegate up at the time of the call and skips the call when there is none; the callers
// go on to post their notification or change state either way.
template <class Call>
void tellDelegate(Call call) {
    if (auto delegate = application().delegate()) call(*delegate);
}

// The first half of coming to the front: out of the background, the delegate hears that the app
// will enter the foreground and the app is inactive until it becomes active. Whether it was in
// the background.
bool leaveBackground() {
    if (application().applicationState() != UIApplicationState::Background) return false;
    // The state is still Background while the delegate and the observers hear this; it turns
    // Inactive only after both.
    tellDelegate([](UIApplicationDelegate& d) { d.applicationWillEnterForeground(application()); });
    post(UIApplicationWillEnterForegroundNotification);
    application().setApplicationState(UIApplicationState::Inactive);
    return true;
}

// Walks the controller tree depth first, a parent before its children, handing each the same
// earlier traits to compare with. A null controller ends the branch, which lets a window without a
// root be passed in.
void traitChange(const std::shared_ptr<UIViewController>& controller, const UITraitCollection& previous) {
    if (!controller) return;
    controller->traitCollectionDidChange(previous);
    for (const auto& child : controller->childViewControllers()) traitChange(child, previous);
    // A presented controller is followed only from the one it names as its presenter. Should a
    // child of that presenter report the same presented controller, it is not told a second time.
    if (auto presented = controller->presentedViewController();
        presented && presented->presentingViewController() == controller) {
        traitChange(presented, previous);
    }
}

using Hand = std::function<void(UNUserNotificationCenterDelegate& delegate, UNUserNotificationCenter& center,
                                const UNNotification& notification,
                                const std::shared_ptr<UNNotificationDelivery>& delivery)>;

// Hands the delivered notification to the centre's delegate on the centre's thread; `then`, when
// given, runs on the main queue after it.
std::shared_ptr<UNNotificationDelivery> deliver(UNNotificationRequest request, Hand hand,
                                                std::function<void()> then = nullptr) {
    // Shared between the caller and the task, since the delegate may answer after this function
    // has returned. The caller may therefore get it back before anything is recorded.
    auto delivery = std::make_shared<UNNotificationDelivery>();
    auto& center = UNUserNotificationCenter::currentNotificationCenter();
    // The notification, with its date from the main run loop's clock, is built here on the calling
    // thread; only the finished value travels to the centre's thread.
    center.performOnCenterThread([&center, delivery, hand = std::move(hand), then = std::move(then),
                                  notification = UNNotification{std::move(request), RunLoop::main().now()}] {
        // The centre's delegate is read when the task runs, so one set after the call but before
        // the task still gets the notification.
        if (auto delegate = center.delegate()) hand(*delegate, center, notification, delivery);
        // Queued once the delegate's method has returned, whether or not it has called its
        // completion, and also when there is no delegate; an app coming to the front thus never
        // stays inactive for want of an answer.
        if (then) DispatchQueue::main().async(then);
    });
    return delivery;
}
}  // namespace

void AppDriver::becomeActive() {
    if (application().applicationState() == UIApplicationState::Active) return;
    // Set before anyone is told, so handlers read Active, and a nested becomeActive returns at the
    // guard above.
    application().setApplicationState(UIApplicationState::Active);
    tellDelegate([](UIApplicationDelegate& d) { d.applicationDidBecomeActive(application()); });
    post(UIApplicationDidBecomeActiveNotification);
}

// The reverse order of becomeActive: delegate and observers hear of it while the state is still
// Active, and it turns Inactive last. Does nothing from Inactive or Background.
void AppDriver::resignActive() {
    if (application().applicationState() != UIApplicationState::Active) return;
    tellDelegate([](UIApplicationDelegate& d) { d.applicationWillResignActive(application()); });
    post(UIApplicationWillResignActiveNotification);
    application().setApplicationState(UIApplicationState::Inactive);
}

void AppDriver::enterBackground() {
    if (application().applicationState() == UIApplicationState::Background) return;
    // Passes through Inactive when the app was active, and does nothing when it was inactive
    // already. Handlers of the background messages below then read Background.
    resignActive();
    application().setApplicationState(UIApplicationState::Background);
    tellDelegate([](UIApplicationDelegate& d) { d.applicationDidEnterBackground(application()); });
    post(UIApplicationDidEnterBackgroundNotification);
}

// Works from Inactive too: leaveBackground then does nothing and only becomeActive has an effect.
// From Active neither does anything.
void AppDriver::enterForeground() {
    leaveBackground();
    becomeActive();
}

// Inactive counts as in front, so the driver's touches still go through between resigning active
// and entering the background.
bool AppDriver::isInBackground() {
    return application().applicationState() == UIApplicationState::Background;
}

// An empty result means go on, which lets each gesture return early with the refusal when there is
// one.
std::optional<GestureOutcome> AppDriver::inBackground(const std::string& name) {
    if (!isInBackground()) return std::nullopt;
    return GestureOutcome::refused(GestureOutcome::Kind::Unreachable,
                                   name + " cannot be touched while the app is in the background");
}

// Leaves the application's state as it is and has no guard, so a second call tells the delegate
// again.
void AppDriver::terminate() {
    tellDelegate([](UIApplicationDelegate& d) { d.applicationWillTerminate(application()); });
    post(UIApplicationWillTerminateNotification);
}

void AppDriver::changeStatusBarFrame(const CGRect& frame) {
    // Copied before the new frame is set, because the delegate is handed the old one while the
    // application already answers with the new.
    CGRect old = application().statusBarFrame();
    application().setStatusBarFrame(frame);
    tellDelegate([&](UIApplicationDelegate& d) { d.applicationDidChangeStatusBarFrame(application(), old); });
    NSNotificationCenter::defaultCenter().postNotificationName(
        UIApplicationDidChangeStatusBarFrameNotification);
}

void AppDriver::performShortcutItem(const UIApplicationShortcutItem& item,
                                    std::function<void(bool)> completion) {
    // Gives the delegate something to call in every case, so it need not test for an empty
    // completion.
    if (!completion) completion = [](bool) {};
    bool fromBackground = leaveBackground();
    if (auto delegate = application().delegate()) {
        delegate->applicationPerformActionForShortcutItem(application(), item, std::move(completion));
    } else {
        // Without a delegate the caller still gets its answer, a failure.
        completion(false);
    }
    // Follows the return of the delegate's method, not its completion, which may come later.
    if (fromBackground) becomeActive();
}

bool AppDriver::openURL(const std::shared_ptr<NSURL>& url, const Value& options) {
    UIKIT_ASSERT_MAIN_THREAD();
    // Tested before leaving the background, so a null URL neither wakes the app nor reaches the
    // delegate.
    if (!url) return false;
    bool fromBackground = leaveBackground();
    auto delegate = application().delegate();
    bool opened = delegate && delegate->applicationOpenURL(application(), url, options);
    // Becomes active whatever the delegate answered: a refused URL still leaves the app in front.
    if (fromBackground) becomeActive();
    return opened;
}

bool AppDriver::continueUserActivity(const std::shared_ptr<NSUserActivity>& activity) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!activity) return false;
    bool fromBackground = leaveBackground();
    auto delegate = application().delegate();
    bool continued = delegate && delegate->applicationContinueUserActivity(application(), activity, nullptr);
    if (fromBackground) becomeActive();
    return continued;
}

void AppDriver::registerForRemoteNotifications(const std::vector<std::uint8_t>& deviceToken) {
    tellDelegate([&](UIApplicationDelegate& d) {
        d.applicationDidRegisterForRemoteNotificationsWithDeviceToken(application(), deviceToken);
    });
}

void AppDriver::failToRegisterForRemoteNotifications(const NSError& error) {
    tellDelegate([&](UIApplicationDelegate& d) {
        d.applicationDidFailToRegisterForRemoteNotificationsWithError(application(), error);
    });
}

// Unlike a link or a shortcut item, a push does not itself change the application's state. Without
// a delegate the completion is called at once with NoData.
void AppDriver::receiveRemoteNotification(const Value& userInfo,
                                          std::function<void(UIBackgroundFetchResult)> completion) {
    if (!completion) completion = [](UIBackgroundFetchResult) {};
    auto delegate = application().delegate();
    if (!delegate) return completion(UIBackgroundFetchResult::NoData);
    delegate->applicationDidReceiveRemoteNotification(application(), userInfo, std::move(completion));
}

void AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass sizeClass) {
    // A copy taken before the change, needed both to see whether anything changed and to hand to
    // the controllers.
    UITraitCollection previous = UIScreen::mainScreen().traitCollection();
    UIScreen::mainScreen().setHorizontalSizeClass(sizeClass);
    if (previous == UIScreen::mainScreen().traitCollection()) return;
    for (const auto& window : application().windows()) {
        if (!window->isHidden()) traitChange(window->rootViewController(), previous);
    }
}

void AppDriver::rotate(UIDeviceOrientation orientation) {
    UIKIT_ASSERT_MAIN_THREAD();
    bool landscape = orientation == UIDeviceOrientation::LandscapeLeft ||
                     orientation == UIDeviceOrientation::LandscapeRight;
    bool portrait = orientation == UIDeviceOrientation::Portrait ||
                    orientation == UIDeviceOrientation::PortraitUpsideDown;
    // Compared before the device takes the new value; afterwards the two would be equal and
    // nothing would be posted.
    bool isNewOrientation = UIDevice::currentDevice().orientation() != orientation;
    UIDevice::currentDevice().setOrientation(orientation);
    if (isNewOrientation) {
        NSNotificationCenter::defaultCenter().postNotificationName(UIDeviceOrientationDidChangeNotification);
    }
    CGRect old = UIScreen::mainScreen().bounds();
    // The turn is judged by the screen's shape, not the device's previous orientation. Going from
    // landscape to face up and then to portrait still turns the screen, as face up left it wide.
    bool wasLandscape = old.width() > old.height();
    if ((!landscape && !portrait) || landscape == wasLandscape) return;

    // Width and height change places: a 390 by 844 screen turned to landscape becomes 844 by 390.
    CGRect bounds(0, 0, old.height(), old.width());
    auto coordinator = std::make_shared<UIViewControllerTransitionCoordinator>(UIDeviceRotationDuration);
    // One list serves both steps, so a window that a controller adds while hearing of the
    // transition is not resized by the animation.
    auto windows = application().windows();
    for (const auto& window : windows) {
        if (!window->isHidden() && window->rootViewController())
            window->rootViewController()->viewWillTransitionToSize(bounds.size, coordinator);
    }
    UIView::animate(
        UIDeviceRotationDuration,
        [&] {
            UIScreen::mainScreen().setBounds(bounds);
            for (const auto& window : windows) {
                // Only windows that filled the old screen follow it, hidden ones included; a
                // window with a frame of its own keeps it.
                if (window->frame() == old) window->setFrame(bounds);
            }
            // Runs inside the animation block, so what controllers asked to animate alongside
            // moves with the size change.
            coordinator->runAnimations();
        },
        [coordinator](bool) { coordinator->runCompletions(); });
}

// What the delegate passes to its completion is recorded as the presentation options; until it
// calls it, the delivery has no completion recorded.
std::shared_ptr<UNNotificationDelivery> AppDriver::presentNotification(UNNotificationRequest request) {
    return deliver(std::move(request), [](UNUserNotificationCenterDelegate& delegate,
                                          UNUserNotificationCenter& center,
                                          const UNNotification& notification,
                                          const std::shared_ptr<UNNotificationDelivery>& delivery) {
        delegate.userNotificationCenterWillPresentNotification(
            center, notification,
            [delivery](UNNotificationPresentationOptions options) { delivery->recordCompletion(options); });
    });
}

std::shared_ptr<UNNotificationDelivery> AppDriver::openNotification(UNNotificationRequest request) {
    // Opened from the background, the app takes the response while inactive and becomes active
    // after it, on the main queue behind what the delegate has posted there meanwhile.
    std::function<void()> inFront;
    // Runs on the calling thread before the request is handed over, so the app has left the
    // background by the time the response arrives. When it was not there, inFront stays empty and
    // deliver queues nothing.
    if (leaveBackground()) {
        inFront = [] {
            // Unless it went back to the background meanwhile.
            if (application().applicationState() == UIApplicationState::Inactive) becomeActive();
        };
    }
    return deliver(
        std::move(request),
        [](UNUserNotificationCenterDelegate& delegate, UNUserNotificationCenter& center,
           const UNNotification& notification, const std::shared_ptr<UNNotificationDelivery>& delivery) {
            delegate.userNotificationCenterDidReceiveNotificationResponse(
                center, UNNotificationResponse{notification},
                [delivery] { delivery->recordCompletion(std::nullopt); });
        },
        std::move(inFront));
}
