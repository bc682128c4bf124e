#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/driver/GestureOutcome.h"
#include "platform/foundation/NSRange.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UITraitCollection.h"
#include "platform/usernotifications/UNNotificationDelivery.h"
#include "platform/usernotifications/UNNotificationRequest.h"

class NSError;
class NSURL;
class NSUserActivity;
class UIApplicationShortcutItem;
class UIResponder;
class UITouch;
class UIView;
class UIWindow;

// Keyboard height on a phone, in points.
inline constexpr double UIKeyboardDefaultHeight = 336;
// Duration of the keyboard's animation on the run loop's clock.
inline constexpr double UIKeyboardAnimationDuration = 0.25;
// Duration of the size change when the device turns.
inline constexpr double UIDeviceRotationDuration = 0.3;

// The one way events from outside reach the app, the same path a device takes: launch and
// state changes, quick actions, URLs, notifications, touches and gestures, the keyboard, typing
// and the edit menu, environment changes; and what the host and the tests read back (views found
// by identifier or label, the view tree, the pasteboard). A gesture aimed at a view by name waits
// for the screen to come to rest first, as UI test tools do before each action. Its sources are
// split by concern: AppDriver.cpp (launch, rest, dumps, reset), AppDriverGestures.cpp,
// AppDriverKeyboard.cpp, AppDriverTextInput.cpp and AppDriverDeviceEvents.cpp; ViewFinder is
// its helper for finding views and whether a finger reaches them. Main thread only.
class AppDriver {
public:
    // --- Launch, rest and reset ---

    // Launch: didFinishLaunching, then becoming active. A delegate class is looked up by name.
    static bool launch(std::shared_ptr<UIApplicationDelegate> delegate, const Value& launchOptions = Value());
    static bool launch(const std::string& delegateClassName, const Value& launchOptions = Value());
    // Lays out now what the shown windows hold back for the end of the turn: the display does
    // so before anyone sees the screen or touches it.
    static void layOutShownWindows();
    // Whether a page transition is in flight or an animation runs but those that repeat for good.
    static bool isMoving();
    // Whether the app is idle, as UI test tools wait for it: nothing moves, the main queue holds
    // no work due now (a timer due later does not count) and no task handed to another thread (a
    // dispatch queue's block, a task of the notification centre's or the new app's script
    // thread) is still on its way to it, as the answer of a permission prompt is.
    static bool isSettled();
    // What keeps the app from being idle, as a person reads it: "the screen still moves",
    // "a background queue still has work" or "the main queue still has work".
    static const char* whatKeepsItBusy();
    // How often and how long the driver waits for the app to be idle, on the run loop's clock.
    static constexpr double kSettleCheckInterval = 0.05;
    static constexpr double kSettleLimit = 10;
    // Runs `then` on the main run loop once the app is idle: at once when it is, else looking
    // again behind the work due on the main queue, or every kSettleCheckInterval while something
    // moves or a task handed to another thread runs. After kSettleLimit seconds it runs all the same,
    // with `settled` false; on a virtual clock each look behind due work counts as an interval,
    // as that work takes no time there.
    static void whenSettled(std::function<void(bool settled)> then);
    // The same, waited for here: runs the main run loop (moving a virtual clock on) until the
    // app is idle, then lays out the shown windows. False when it is not after the limit. Every
    // gesture aimed at a view by name does this first.
    static bool settle();
    // Back to a fresh application on the default phone, with every process-wide service a
    // launched app touches in its first state and an empty system log, as a new process has
    // them (tests, with a fresh run loop).
    static void reset();

    // --- Finding views ---

    // The shown view, front to back, whose accessibility identifier or label matches (see
    // ViewFinder::findView); when none is found, `refusal` (when given) says why.
    static std::shared_ptr<UIView> findView(const std::string& identifierOrLabel,
                                            GestureOutcome* refusal = nullptr);
    // The view a finger put at the centre of the view's part in sight would touch instead of it;
    // nothing when the finger reaches the view.
    static std::shared_ptr<UIView> coverOf(const std::shared_ptr<UIView>& view);
    // How the driver's messages name a view: its class, and "#identifier" when it has one.
    static std::string describe(const UIView& view);

    // --- The finger ---

    // Every gesture and touch below is refused while the app is in the background (see
    // isInBackground): "<name> cannot be touched while the app is in the background".

    // Taps the view found by identifier or label at the centre of its part in sight, when a
    // finger reaches it there; else such a bar button (a navigation bar's back button by its
    // title) when a finger reaches its bar, else the refusal of the view out of reach.
    static GestureOutcome tapNamed(const std::string& identifierOrLabel);
    // tapNamed, performed or not.
    static bool tap(const std::string& identifierOrLabel) { return bool(tapNamed(identifierOrLabel)); }
    // The finger's other gestures on a view found by identifier or label, each refused like a
    // tap when a finger cannot reach the view (the control, the row or the scroll view).
    // The row named (a cell, or a view inside one) is swiped open and its delete button tapped:
    // the table's data source commits the delete. Not taken by a row that cannot be deleted.
    static GestureOutcome swipeDelete(const std::string& rowIdentifierOrLabel);
    // Flips the switch named, or the one inside the view or row named, sending value-changed.
    static GestureOutcome toggle(const std::string& identifierOrLabel);
    // Spins the picker named (or the one inside the view or row named, or beside it: a sheet's
    // wheel by the sheet's title) to a row, given by its title (what its row view reads out) or
    // its index, telling the delegate; a wheel also answers to the title of one of its rows (an
    // untitled sheet's has no other name). A date picker takes a date, "yyyy-MM-dd" or
    // "yyyy-MM-dd HH:mm" on the device's clock, and sends value-changed. A sheet's Done is the
    // user's own tap. A row the wheel does not hold, or a text that is no date, is refused with
    // what the wheel holds or how a date is written.
    static GestureOutcome pick(const std::string& identifierOrLabel, const std::string& row);
    // Drags the scroll view named (or the one the view named is in) so that its content offset
    // moves down by `dy` points (up when negative), within the content and its insets as the
    // platform bounces it back: the delegate hears will-begin-dragging, did-scroll and
    // did-end-dragging.
    static GestureOutcome scroll(const std::string& identifierOrLabel, double dy);
    // The user taps outside the front-most dialog or menu (a page laid over others that a tap
    // outside its content closes, an OutsideTapTarget) on the page's view beside its content,
    // as a finger does; else outside the front-most popover. Refused when neither is shown,
    // when nothing of the page's view beside its content can be touched, and in front of an
    // alert or the system's permission prompt, which take no tap beside them (only their
    // buttons close them), whatever lies under them.
    static GestureOutcome tapOutside();
    // The user taps outside the front-most popover: it is dismissed with animation and, when
    // that has ended, its delegate hears of it. False when no popover is shown.
    static bool tapOutsidePopover();

    // Touches as such, sent at once, whether the screen moves or not.
    // A touch down and up at the view's centre, which may land on a view in front of it.
    static bool tapView(const std::shared_ptr<UIView>& view, unsigned tapCount = 1);
    // In the window's coordinates; the front-most shown window when none is given.
    static bool tapAtPoint(CGPoint point, std::shared_ptr<UIWindow> window = nullptr, unsigned tapCount = 1);
    // A touch down now that lifts after `duration` on the run loop's clock.
    static bool pressView(const std::shared_ptr<UIView>& view, double duration);
    // A finger put down at the view's centre and held; nothing when the view is not shown.
    static std::shared_ptr<UITouch> touchDown(const std::shared_ptr<UIView>& view);
    // A finger put down at a point of the window, in its coordinates, and held; nothing
    // without a window.
    static std::shared_ptr<UITouch> touchDown(CGPoint locationInWindow,
                                              const std::shared_ptr<UIWindow>& window, unsigned tapCount = 1);
    // That finger moves to a point in its window's coordinates and stays down.
    static void moveTouch(const std::shared_ptr<UITouch>& touch, CGPoint locationInWindow);
    // That finger lifts where it is, or after moving to a point in its window's coordinates.
    static void liftTouch(const std::shared_ptr<UITouch>& touch);
    static void liftTouch(const std::shared_ptr<UITouch>& touch, CGPoint locationInWindow);
    // The system takes the finger away (a call comes in, for example).
    static void cancelTouch(const std::shared_ptr<UITouch>& touch);

    // --- The keyboard, typing and the edit menu ---

    // Will-change-frame and will-show (or will-hide) at once, the did- notifications after the
    // keyboard's animation. Frames are in screen coordinates. While it shows, the keyboard's
    // window (hidden to touches and dumps) follows the app's windows in
    // UIApplication::windows(), holding the keyboard's host view of the system version:
    // UIInputSetContainerView from 8, UIPeripheralHost from 3.2, UIKeyboard below.
    static void showKeyboard(double height = UIKeyboardDefaultHeight);
    static void hideKeyboard();
    static bool isKeyboardShown();
    static CGRect keyboardFrame();
    // A hardware key pressed with modifier flags (bits of UIKeyCommand.h). The responder chain
    // is walked from the key window's first responder, or from the top-most presented
    // controller when nothing is first responder; the first key command offered whose input and
    // flags are equal to the press sends its action. False when no command matches, while the
    // system's permission prompt is in front, which takes every key from the app, and while the
    // app is in the background; `refusal`, when given, then says why.
    static bool pressKeys(const std::string& input, std::int64_t modifierFlags,
                          std::string* refusal = nullptr);

    // Typing goes to the first responder of the key window (else of any window), through the
    // same delegate questions and events as on a device. Each call answers false when there is
    // no text input with the focus (or, for the menu, nothing to choose), while the system's
    // permission prompt is in front: the keys go to it, not to the input under it, and while the
    // app is in the background, where no key reaches it.
    static std::shared_ptr<UIResponder> focusedResponder();
    // One key per character, each to the input that has the focus when it is pressed; "\n"
    // presses return. Also false when the focus has gone before a key (a return or an edit
    // ended the editing): the keys from there reach nothing. `refusal`, when given, then says
    // why: "no text input has the focus", "the input lost the focus after 2 of 6 characters", or
    // "no key reaches the app while it is in the background" (which pressReturn says too).
    static bool typeText(const std::string& text, std::string* refusal = nullptr);
    static bool pressReturn(std::string* refusal = nullptr);
    static bool deleteBackward();
    static bool setMarkedText(const std::string& text, NSRange selectedRange = {});
    static bool unmarkText();
    // Paste, copy, cut and select-all as chosen from the edit menu: sent to the first object
    // along the chain that can perform them; false when none can.
    static bool paste() { return sendEditAction("paste:"); }
    static bool sendEditAction(const std::string& action);
    // A finger taps the item of that title on the shown edit menu, which then hides; false
    // when the menu shows no such item.
    static bool tapMenuItem(const std::string& title);

    // --- What the system tells the app ---

    // State changes: the delegate is told, then the notification is posted.
    static void becomeActive();
    static void resignActive();
    // Resigns active first.
    static void enterBackground();
    // The delegate hears that the app will enter the foreground, then it becomes active.
    static void enterForeground();
    // Whether the app is in the background, as the application's state says: a person at the
    // home screen reaches nothing of it, so no touch and no key comes to it (every gesture, touch
    // and key of the driver is refused) until the system brings it to the front again.
    static bool isInBackground();
    static void terminate();
    // Moves the status bar; the delegate hears of it with the old frame, then
    // UIApplicationDidChangeStatusBarFrameNotification is posted.
    static void changeStatusBarFrame(const CGRect& frame);
    // What the system hands over from outside (a quick action, a URL, a universal link, an
    // opened notification) brings an app in the background to the front, as on the platform: the
    // delegate hears that it will enter the foreground, takes what is handed over while the app is
    // inactive, and the app then becomes active.
    static void performShortcutItem(const UIApplicationShortcutItem& item,
                                    std::function<void(bool succeeded)> completion = nullptr);
    // A URL opened in the app (another app or the browser hands it over); the delegate's answer.
    static bool openURL(const std::shared_ptr<NSURL>& url, const Value& options = Value());
    // A universal link: a web-browsing activity with that URL; the delegate's answer.
    static bool continueUserActivity(const std::shared_ptr<NSUserActivity>& activity);
    // Remote notifications: the registration's outcome and a background push with its
    // completion (a no-op completion when none is given).
    static void registerForRemoteNotifications(const std::vector<std::uint8_t>& deviceToken);
    static void failToRegisterForRemoteNotifications(const NSError& error);
    static void receiveRemoteNotification(const Value& userInfo,
                                          std::function<void(UIBackgroundFetchResult)> completion = nullptr);
    // A notification handed to the notification centre's delegate on the centre's thread, as the
    // device does: arriving while the app is in front, or opened by the user. The delivery
    // records what the delegate's completion gave back; nothing happens without a delegate. One
    // opened from the background brings the app to the front: it becomes active on the main
    // queue once the delegate has been handed the response.
    static std::shared_ptr<UNNotificationDelivery> presentNotification(UNNotificationRequest request);
    static std::shared_ptr<UNNotificationDelivery> openNotification(UNNotificationRequest request);

    // The width size class; every controller on screen hears traitCollectionDidChange.
    static void setHorizontalSizeClass(UIUserInterfaceSizeClass sizeClass);
    // The device turns: controllers on screen hear viewWillTransitionToSize first, then the
    // screen and its windows take the new size in an animation of `UIDeviceRotationDuration`.
    // Nothing when the new orientation keeps the screen's shape. Every new orientation (face up
    // and face down too) is posted as UIDeviceOrientationDidChangeNotification first.
    static void rotate(UIDeviceOrientation orientation);

    // --- What the screen shows ---

    // ViewTreeDumper's picture of every shown window.
    static std::string dumpViewTree();
    // The same picture of one view and what it holds, shown or not.
    static std::string dumpViewTree(const std::shared_ptr<UIView>& view);
    // What a user reads of the view and what it holds, in the same lines (ViewTreeDumper's
    // dumpShown): hidden, transparent and clipped views are left out.
    static std::string dumpShown(const std::shared_ptr<UIView>& view);
    // Whether a line of a program's output is a line of these dumps.
    static bool isDumpLine(std::string_view line);
    // What the general pasteboard holds, a line for each item: its text, an image's size, or
    // empty.
    static std::string dumpPasteboard();

private:
    AppDriver() = delete;
    // The refusal of a gesture on `name` while the app is in the background; nothing in front.
    static std::optional<GestureOutcome> inBackground(const std::string& name);
    // Why a key reaches nothing while the app is in the background.
    static constexpr const char* kNoKeyInBackground = "no key reaches the app while it is in the background";
    // No keyboard shown, and none made yet.
    static void resetKeyboard();
};
