/*
 * Drives a launched app from outside through the driver and checks what its code hears: state
 * changes, links, notifications, the keyboard, focus, scrolling, size classes, the safe area and
 * rotation. The recording delegates and the fixture's notification observers write to one shared
 * journal, so the order between a delegate call and the notification that goes with it can be
 * compared as a single list. That journal outlives a test, which is why the fixture empties it on
 * set-up. Where something takes time, the test moves the main run loop forward itself and looks
 * just before and just after the moment that matters.
 */
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSLocale.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserActivity.h"
#include "platform/uikit/NSValueGeometry.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "platform/uikit/UIApplicationShortcutItem.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIScrollViewDelegate.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIWindow.h"
#include "platform/usernotifications/UNNotificationRequest.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"
#include "platform/usernotifications/UNUserNotificationCenterDelegate.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
using Journal = std::vector<std::string>;

// The tests give the launch this class by its name and hold no instance of it, so what it hears
// goes to a static journal they can reach without one.
class RecordingAppDelegate : public UIResponder, public UIApplicationDelegate {
public:
    bool applicationDidFinishLaunchingWithOptions(UIApplication&, const Value&) override {
        journal().push_back("didFinishLaunching");
        return true;
    }
    void applicationDidBecomeActive(UIApplication&) override { journal().push_back("didBecomeActive"); }
    void applicationWillResignActive(UIApplication&) override { journal().push_back("willResignActive"); }
    void applicationDidEnterBackground(UIApplication&) override { journal().push_back("didEnterBackground"); }
    void applicationWillEnterForeground(UIApplication&) override {
        journal().push_back("willEnterForeground");
    }
    void applicationPerformActionForShortcutItem(UIApplication&, const UIApplicationShortcutItem& item,
                                                 std::function<void(bool)> completion) override {
        journal().push_back("shortcut " + item.type());
        // Reports success back to the caller; the state test reads it through its `handled` flag.
        completion(true);
    }
    bool applicationOpenURL(UIApplication&, const std::shared_ptr<NSURL>& url, const Value&) override {
        journal().push_back("openURL " + url->absoluteString());
        return true;
    }
    bool applicationContinueUserActivity(UIApplication&, const std::shared_ptr<NSUserActivity>& activity,
                                         RestorationHandler) override {
        journal().push_back("continueUserActivity " + activity->webpageURL()->absoluteString());
        return true;
    }
    // Made on first use and then kept for the whole process. The app delegate, the notification
    // delegate and the fixture's observers all append here, which is what puts their calls in one
    // order.
    static Journal& journal() {
        static Journal entries;
        return entries;
    }
};
// Makes the class known by its name, which is all that the launch is given.
TALLYVANE_REGISTER_CLASS(RecordingAppDelegate);

// Hears the notification centre on its thread, into the app delegate's journal: the main thread
// reads it only once the centre's work has posted back.
class RecordingNotificationDelegate : public UNUserNotificationCenterDelegate {
public:
    void userNotificationCenterWillPresentNotification(
        UNUserNotificationCenter&, const UNNotification&,
        std::function<void(UNNotificationPresentationOptions)> completion) override {
        RecordingAppDelegate::journal().push_back("willPresent");
        completion(UNNotificationPresentationOptionNone);
    }
    void userNotificationCenterDidReceiveNotificationResponse(UNUserNotificationCenter&,
                                                              const UNNotificationResponse& response,
                                                              std::function<void()> completion) override {
        // The payload is written as compact JSON so that a test can compare it as plain text: a
        // dictionary with reportID 3 becomes `response {"reportID":3}`.
        RecordingAppDelegate::journal().push_back(
            "response " + response.notification.request.content.userInfo.toJSON(false));
        completion();
    }
};

// Observes the app's state and keyboard notifications for the length of each test. Each one is
// kept twice: its name in the shared journal, for its place among the delegate's calls, and the
// whole object in `notifications`, for its user info.
class AppDriverTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        // Emptied before the observers are added, since the static list still holds whatever an
        // earlier test left in it.
        RecordingAppDelegate::journal().clear();
        for (const char* name :
             {UIApplicationDidBecomeActiveNotification, UIApplicationWillResignActiveNotification,
              UIApplicationDidEnterBackgroundNotification, UIApplicationWillEnterForegroundNotification,
              UIKeyboardWillShowNotification, UIKeyboardDidShowNotification, UIKeyboardWillHideNotification,
              UIKeyboardDidHideNotification}) {
            // The block holds a bare `this`, so each token has to be kept and its observer removed
            // before the fixture goes away.
            tokens.push_back(NSNotificationCenter::defaultCenter().addObserverForName(
                name, [this](const NSNotification& n) {
                    RecordingAppDelegate::journal().push_back(n.name);
                    notifications.push_back(n);
                }));
        }
    }
    void TearDown() override {
        // The default centre is shared by the whole process: an observer left in it would be
        // called in a later test with a fixture that no longer exists.
        for (auto token : tokens) NSNotificationCenter::defaultCenter().removeObserver(token);
        ViewLayerTest::TearDown();
    }

    std::vector<NSNotificationCenter::Token> tokens;
    std::vector<NSNotification> notifications;
};

TEST_F(AppDriverTest, StateChangesTellTheDelegateThenPostTheirNotifications) {
    ASSERT_TRUE(AppDriver::launch("RecordingAppDelegate"));
    EXPECT_EQ(UIApplication::sharedApplication().applicationState(), UIApplicationState::Active);
    AppDriver::enterBackground();
    EXPECT_EQ(UIApplication::sharedApplication().applicationState(), UIApplicationState::Background);
    AppDriver::enterForeground();
    // Each delegate call is followed at once by its own notification. Going to the background
    // takes two such pairs, resigning active and then entering the background, and coming back
    // takes two more. `didFinishLaunching` stands alone because the fixture observes no
    // notification for it.
    EXPECT_EQ(RecordingAppDelegate::journal(),
              (Journal{"didFinishLaunching", "didBecomeActive", UIApplicationDidBecomeActiveNotification,
                       "willResignActive", UIApplicationWillResignActiveNotification, "didEnterBackground",
                       UIApplicationDidEnterBackgroundNotification, "willEnterForeground",
                       UIApplicationWillEnterForegroundNotification, "didBecomeActive",
                       UIApplicationDidBecomeActiveNotification}));

    bool handled = false;
    AppDriver::performShortcutItem(UIApplicationShortcutItem("com.example.StopGPS", "Stop GPS"),
                                   [&](bool succeeded) { handled = succeeded; });
    EXPECT_TRUE(handled);
    // The app is already active here, so the shortcut is the last entry and no state change
    // follows it.
    EXPECT_EQ(RecordingAppDelegate::journal().back(), "shortcut com.example.StopGPS");
}

// What the system hands over from outside brings an app in the background to the front through
// the transition the foreground takes: the delegate takes it between the two halves, while the app
// is inactive. An app in front takes it as it is.
TEST_F(AppDriverTest, WhatTheSystemHandsOverBringsTheAppFromTheBackgroundToTheFrontAsTheForegroundDoes) {
    auto& center = UNUserNotificationCenter::currentNotificationCenter();
    // Puts the centre's earlier delegate back when the test ends, also when a failed ASSERT
    // returns early. The centre is shared, so this test's delegate would otherwise stay in place
    // for the tests after it.
    struct Restore {
        std::shared_ptr<UNUserNotificationCenterDelegate> previous =
            UNUserNotificationCenter::currentNotificationCenter().delegate();
        ~Restore() { UNUserNotificationCenter::currentNotificationCenter().setDelegate(previous); }
    } restore;
    auto responses = std::make_shared<RecordingNotificationDelegate>();
    center.setDelegate(responses);
    ASSERT_TRUE(AppDriver::launch("RecordingAppDelegate"));
    auto link = std::make_shared<NSUserActivity>(NSUserActivityTypeBrowsingWeb);
    link->setWebpageURL(NSURL::URLWithString("https://svc.test/r/chat"));
    // Each case pairs a way to hand something over with the one entry the delegate should write
    // for it. The loop plays each case twice, first into the background and then to the app in
    // front.
    const struct {
        const char* what;
        std::function<void()> handOver;
        const char* taken;
    } cases[] = {
        {"a URL", [] { AppDriver::openURL(NSURL::URLWithString("newtallyvane://report/3")); },
         "openURL newtallyvane://report/3"},
        {"a universal link", [&link] { AppDriver::continueUserActivity(link); },
         "continueUserActivity https://svc.test/r/chat"},
        {"a quick action",
         [] { AppDriver::performShortcutItem(UIApplicationShortcutItem("com.example.StopGPS", "Stop GPS")); },
         "shortcut com.example.StopGPS"},
        {"an opened notification",
         [] {
             // The number 3 in the payload has to come back unchanged in the delegate's response
             // entry.
             AppDriver::openNotification(
                 UNNotificationRequest::remoteNotification(Value(Value::Dictionary{{"reportID", Value(3)}})));
         },
         R"(response {"reportID":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppDriver::enterBackground();
        // Cleared after the app has gone to the background, so the entries of that transition do
        // not count and the list starts with the hand-over.
        RecordingAppDelegate::journal().clear();
        c.handOver();
        // The notification centre works on its own thread, so an opened notification may still be
        // under way when the hand-over returns. The journal is read only after its work has come
        // back to the main loop.
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(RecordingAppDelegate::journal(),
                  (Journal{"willEnterForeground", UIApplicationWillEnterForegroundNotification, c.taken,
                           "didBecomeActive", UIApplicationDidBecomeActiveNotification}));
        EXPECT_EQ(UIApplication::sharedApplication().applicationState(), UIApplicationState::Active);

        RecordingAppDelegate::journal().clear();
        // The first pass has left the app active, so the same event now gives one entry instead of
        // five: no foreground transition is played around it.
        c.handOver();
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(RecordingAppDelegate::journal(), Journal{c.taken});
    }
}

TEST_F(AppDriverTest, AnUnknownDelegateClassIsLoggedAndNotLaunched) {
    EXPECT_FALSE(AppDriver::launch("NoSuchAppDelegate"));
    EXPECT_TRUE(systemLogged("NoSuchAppDelegate"));
    // An empty journal shows that the failed launch told no delegate and posted none of the
    // observed notifications.
    EXPECT_TRUE(RecordingAppDelegate::journal().empty());
}

TEST_F(AppDriverTest, TheKeyboardPostsItsFramesAndFinishesAfterItsAnimation) {
    AppDriver::showKeyboard();
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications[0].name, UIKeyboardWillShowNotification);
    auto end = NSValueGeometry::CGRectValue(notifications[0].userInfo.find(UIKeyboardFrameEndUserInfoKey));
    auto begin =
        NSValueGeometry::CGRectValue(notifications[0].userInfo.find(UIKeyboardFrameBeginUserInfoKey));
    // Both values are optional, so they are checked before the lines below dereference them.
    ASSERT_TRUE(end && begin);
    // The screen is 844 points tall and the keyboard 336, so it comes to rest at 844 - 336 = 508.
    // It starts at 844, just below the bottom edge.
    EXPECT_EQ(*end, CGRect(0, 508, 390, 336));
    EXPECT_EQ(*begin, CGRect(0, 844, 390, 336));
    EXPECT_EQ(notifications[0].userInfo.find(UIKeyboardAnimationDurationUserInfoKey)->asDouble(), 0.25);

    // The announced duration is 0.25 seconds. After 0.24 only the will-show notification is there;
    // another 0.01 completes the animation and brings the did-show.
    RunLoop::main().advance(0.24);
    EXPECT_EQ(notifications.size(), 1u);
    RunLoop::main().advance(0.01);
    ASSERT_EQ(notifications.size(), 2u);
    EXPECT_EQ(notifications[1].name, UIKeyboardDidShowNotification);
    EXPECT_TRUE(AppDriver::isKeyboardShown());

    AppDriver::hideKeyboard();
    RunLoop::main().advance(0.25);
    // The count goes from 2 to 4, since hiding posts a will and a did notification as showing
    // does. The user info of the last one ends at y 844, where the keyboard began.
    ASSERT_EQ(notifications.size(), 4u);
    EXPECT_EQ(notifications[2].name, UIKeyboardWillHideNotification);
    EXPECT_EQ(notifications[3].name, UIKeyboardDidHideNotification);
    EXPECT_EQ(*NSValueGeometry::CGRectValue(notifications[3].userInfo.find(UIKeyboardFrameEndUserInfoKey)),
              CGRect(0, 844, 390, 336));
    EXPECT_FALSE(AppDriver::isKeyboardShown());
}

TEST_F(AppDriverTest, TheKeyboardsWindowFollowsTheAppsWindowsWhileItShows) {
    // Shown before the keyboard, so that the list of windows has a known first entry and the
    // keyboard's window must come after it.
    auto appWindow = std::make_shared<UIWindow>();
    appWindow->makeKeyAndVisible();
    // The host view is named by the system version, as apps search for it.
    const std::pair<const char*, const char*> versions[] = {
        {"17.4", "<UIInputSetContainerView"}, {"7.1", "<UIPeripheralHost"}, {"3.1", "<UIKeyboard"}};
    for (const auto& [version, host] : versions) {
        SCOPED_TRACE(version);
        UIDevice::currentDevice().setSystemVersion(version);
        // An explicit height of 300 puts the window's top at 844 - 300 = 544. The host view inside
        // it starts at 0, as its frame is relative to that window.
        AppDriver::showKeyboard(300);
        {
            // The inner scope drops this list, and with it the test's hold on the keyboard's
            // window, before the keyboard is hidden and the windows are counted again.
            auto windows = UIApplication::sharedApplication().windows();
            ASSERT_EQ(windows.size(), 2u);
            EXPECT_EQ(windows[0], appWindow);
            EXPECT_EQ(windows[1]->frame(), CGRect(0, 544, 390, 300));
            ASSERT_EQ(windows[1]->subviews().size(), 1u);
            // Searching backwards from position 0 can match only at the very start, so this tests
            // a prefix. What the description says after the class name is not compared.
            EXPECT_EQ(windows[1]->subviews()[0]->description().rfind(host, 0), 0u);
            EXPECT_EQ(windows[1]->subviews()[0]->frame(), CGRect(0, 0, 390, 300));
            // Never in front of the app for touches and dumps.
            EXPECT_TRUE(windows[1]->isHidden());
        }
        AppDriver::hideKeyboard();
        EXPECT_EQ(UIApplication::sharedApplication().windows().size(), 1u);
    }
    // Takes away the version set by the loop, which would otherwise stay on the shared device. The
    // next line checks that a version is still reported without it.
    UIDevice::currentDevice().setSystemVersion(std::nullopt);
    EXPECT_FALSE(UIDevice::currentDevice().systemVersion().empty());
}

TEST_F(AppDriverTest, TheLocalesDecimalSeparatorComesFromItsData) {
    // A point in one locale and a comma in the other two, so a separator that ignores the locale
    // cannot pass.
    EXPECT_EQ(NSLocale("en_US").decimalSeparator(), ".");
    EXPECT_EQ(NSLocale("de_DE").decimalSeparator(), ",");
    EXPECT_EQ(NSLocale("fr_FR").decimalSeparator(), ",");
}

// Records the editing calls in the order they come. Clearing `allowBegin` makes the delegate
// refuse the focus, and the attempt is still recorded as `shouldBegin`.
class EditingJournal : public UITextFieldDelegate {
public:
    bool textFieldShouldBeginEditing(UITextField&) override {
        calls.push_back("shouldBegin");
        return allowBegin;
    }
    void textFieldDidBeginEditing(UITextField&) override { calls.push_back("didBegin"); }
    bool textFieldShouldEndEditing(UITextField&) override {
        calls.push_back("shouldEnd");
        return true;
    }
    void textFieldDidEndEditing(UITextField&) override { calls.push_back("didEnd"); }
    Journal calls;
    bool allowBegin = true;
};

TEST_F(AppDriverTest, FirstResponderMovesBetweenFieldsInsideAWindowOnly) {
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    auto first = std::make_shared<UITextField>(CGRect(0, 0, 100, 30));
    auto second = std::make_shared<UITextField>(CGRect(0, 40, 100, 30));
    auto journal = std::make_shared<EditingJournal>();
    // Only the first field has a delegate, so the journal shows its calls alone and none of the
    // second field's.
    first->setDelegate(journal);
    auto group = std::make_shared<UIView>(CGRect(0, 100, 390, 200));
    group->addSubview(first);
    group->addSubview(second);

    EXPECT_FALSE(first->becomeFirstResponder());  // outside a window
    root->view()->addSubview(group);
    EXPECT_EQ(root->view()->findFirstResponder(), nullptr);
    EXPECT_TRUE(first->becomeFirstResponder());
    EXPECT_TRUE(first->isEditing());
    EXPECT_EQ(root->view()->findFirstResponder(), first);

    // Nobody asks the first field to resign. The second taking the focus is enough to run the
    // first through `shouldEnd` and `didEnd`, which is why all four calls are in the journal.
    EXPECT_TRUE(second->becomeFirstResponder());
    EXPECT_EQ(journal->calls, (Journal{"shouldBegin", "didBegin", "shouldEnd", "didEnd"}));
    EXPECT_EQ(root->view()->findFirstResponder(), second);
    EXPECT_FALSE(first->isFirstResponder());

    // The application sends an action to the first responder.
    EXPECT_TRUE(UIApplication::sharedApplication().sendAction(
        [](UIResponder& r) { return r.resignFirstResponder(); }));
    EXPECT_EQ(window->firstResponder(), nullptr);

    // Two separate grounds for refusal follow: a delegate that says no, and a field that is
    // disabled. The second field has no delegate, so only its enabled state decides.
    journal->allowBegin = false;
    EXPECT_FALSE(first->becomeFirstResponder());
    second->setEnabled(false);
    EXPECT_FALSE(second->becomeFirstResponder());

    second->setEnabled(true);
    EXPECT_TRUE(second->becomeFirstResponder());
    // Called on the root view, although the field with the focus sits inside `group`: the search
    // goes down through the subviews.
    EXPECT_TRUE(root->view()->endEditing(true));
    EXPECT_FALSE(second->isFirstResponder());

    // Leaving the window resigns.
    journal->allowBegin = true;
    EXPECT_TRUE(first->becomeFirstResponder());
    // The field stays in its group and only the group is removed. Losing the window through a
    // parent has to end the editing as well.
    group->removeFromSuperview();
    EXPECT_EQ(window->firstResponder(), nullptr);
    EXPECT_FALSE(first->isEditing());
}

// Keeps the vertical offset from each scroll call and counts the animations that ended. A request
// that moves nothing adds no entry, which is how the test below tells it from a scroll to the same
// place.
class ScrollJournal : public UIScrollViewDelegate {
public:
    void scrollViewDidScroll(UIScrollView& scrollView) override {
        offsets.push_back(scrollView.contentOffset().y);
    }
    void scrollViewDidEndScrollingAnimation(UIScrollView&) override { ++ended; }
    std::vector<double> offsets;
    int ended = 0;
};

TEST_F(AppDriverTest, ScrollRectToVisibleScrollsAsLittleAsNeededWithinTheContent) {
    auto scroll = std::make_shared<UIScrollView>(CGRect(0, 0, 390, 500));
    auto journal = std::make_shared<ScrollJournal>();
    scroll->setDelegate(journal);
    scroll->setContentSize({390, 1200});
    // The bottom inset leaves 400 of the 500 points for content and lengthens the way down: the
    // largest offset is 1200 + 100 - 500 = 800.
    scroll->setContentInset({0, 0, 100, 0});
    scroll->setScrollIndicatorInsets({0, 0, 100, 0});
    EXPECT_EQ(scroll->verticalScrollIndicatorInsets().bottom, 100);

    scroll->scrollRectToVisible(CGRect(0, 600, 390, 50), true);
    // The rectangle ends at 650 and 400 points are usable, so the least move that shows it is 650
    // - 400 = 250. The offset is already there before the run loop advances, though the scroll is
    // animated; only the end callback waits.
    EXPECT_EQ(scroll->contentOffset().y, 250);  // 650 shown above the 100-point inset
    ASSERT_TRUE(scroll->lastScrollRectToVisible());
    EXPECT_EQ(scroll->lastScrollRectToVisible()->rect, CGRect(0, 600, 390, 50));
    EXPECT_TRUE(scroll->lastScrollRectToVisible()->animated);
    RunLoop::main().advance(0.3);
    EXPECT_EQ(journal->ended, 1);

    // The rectangle ends at 1300, which would ask for an offset of 1300 - 400 = 900. That is
    // beyond the limit of 800.
    scroll->scrollRectToVisible(CGRect(0, 1250, 390, 50), false);
    EXPECT_EQ(scroll->contentOffset().y, 800);  // no further than the content and its inset
    // The target now lies above what is shown, so its top edge is the one brought into view, not
    // its bottom edge.
    scroll->scrollRectToVisible(CGRect(0, 10, 390, 50), false);
    EXPECT_EQ(scroll->contentOffset().y, 10);
    // At offset 10 the points from 10 to 410 are in view. A rectangle from 20 to 70 lies inside
    // them, so nothing scrolls and the journal gets no fourth offset.
    scroll->scrollRectToVisible(CGRect(0, 20, 390, 50), false);
    EXPECT_EQ(journal->offsets, (std::vector<double>{250, 800, 10}));
}

// Keeps the size class that each change came from, so a test can check both how many changes
// arrived and what they replaced.
class TraitJournal : public UIViewController {
public:
    void traitCollectionDidChange(const UITraitCollection& previous) override {
        previousClasses.push_back(previous.horizontalSizeClass);
    }
    std::vector<UIUserInterfaceSizeClass> previousClasses;
};

TEST_F(AppDriverTest, SizeClassChangesReachTheControllersOnScreen) {
    auto root = std::make_shared<TraitJournal>();
    auto child = std::make_shared<TraitJournal>();
    // The child is joined as a controller only, with no view added for it here, and is still
    // expected to hear of the change.
    root->addChildViewController(child);
    auto window = showWindow(root);
    EXPECT_EQ(root->traitCollection().horizontalSizeClass, UIUserInterfaceSizeClass::Compact);
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Regular);
    EXPECT_EQ(root->traitCollection().horizontalSizeClass, UIUserInterfaceSizeClass::Regular);
    EXPECT_EQ(root->previousClasses,
              std::vector<UIUserInterfaceSizeClass>{UIUserInterfaceSizeClass::Compact});
    EXPECT_EQ(child->previousClasses.size(), 1u);
    // Setting the class it already has is no change, so the count stays at one.
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Regular);
    EXPECT_EQ(root->previousClasses.size(), 1u);
}

TEST_F(AppDriverTest, TheSafeAreaFollowsTheScreen) {
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    // The insets are given as top, left, bottom, right: 47 at the top of the screen and 34 at its
    // bottom.
    EXPECT_EQ(root->view()->safeAreaInsets(), (UIEdgeInsets{47, 0, 34, 0}));
    auto inner = std::make_shared<UIView>(CGRect(0, 20, 390, 100));
    root->view()->addSubview(inner);
    // A view sees only the part of the inset that reaches into it. This one starts at 20, so 47 -
    // 20 = 27 is left at the top. It ends at 120, well above the bottom strip, so its bottom inset
    // is 0.
    EXPECT_EQ(inner->safeAreaInsets(), (UIEdgeInsets{27, 0, 0, 0}));
    UIScreen::mainScreen().setSafeAreaInsets({20, 0, 0, 0});
    EXPECT_EQ(root->view()->safeAreaInsets(), (UIEdgeInsets{20, 0, 0, 0}));
    // An inset of 20 ends exactly where the view begins, so nothing is left: 20 - 20 = 0. With 60
    // the same sum gives 40.
    EXPECT_EQ(inner->safeAreaInsets(), (UIEdgeInsets{0, 0, 0, 0}));
    UIScreen::mainScreen().setSafeAreaInsets({60, 0, 0, 0});
    EXPECT_EQ(inner->safeAreaInsets(), (UIEdgeInsets{40, 0, 0, 0}));
}

TEST_F(AppDriverTest, EveryNewOrientationIsPostedAlsoWhenTheScreenKeepsItsShape) {
    std::vector<UIDeviceOrientation> posted;
    // The block reads the orientation from the device, so the test also needs the device to hold
    // the new value by the time the notification is posted.
    auto token = NSNotificationCenter::defaultCenter().addObserverForName(
        UIDeviceOrientationDidChangeNotification,
        [&](const NSNotification&) { posted.push_back(UIDevice::currentDevice().orientation()); });
    // Five rotations and three posts: the first asks for the portrait the device already has, and
    // the second FaceUp repeats the one before it.
    for (auto orientation :
         {UIDeviceOrientation::Portrait, UIDeviceOrientation::FaceUp, UIDeviceOrientation::FaceUp,
          UIDeviceOrientation::PortraitUpsideDown, UIDeviceOrientation::LandscapeLeft}) {
        AppDriver::rotate(orientation);
    }
    // The block refers to `posted` by reference, so it must be out of the shared centre before
    // this test's locals are gone.
    NSNotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(posted, (std::vector<UIDeviceOrientation>{UIDeviceOrientation::FaceUp,
                                                        UIDeviceOrientation::PortraitUpsideDown,
                                                        UIDeviceOrientation::LandscapeLeft}));
    // Of the orientations posted only the last turns the screen, so its width and height have
    // changed places.
    EXPECT_EQ(UIScreen::mainScreen().bounds().size, (CGSize{844, 390}));
}
}  // namespace
