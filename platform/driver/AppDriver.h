#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UITraitCollection.h"

class NSError;
class NSURL;
class NSUserActivity;
class UIApplicationDelegate;
class UIApplicationShortcutItem;
class UIBarButtonItem;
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
// state changes, quick actions, touches, the keyboard and environment changes. The host and the
// tests drive the app through it, find views by accessibility identifier or label, and read the
// view tree. Main thread only.
class AppDriver {
public:
    // Launch: didFinishLaunching, then becoming active. A delegate class is looked up by name.
    static bool launch(std::shared_ptr<UIApplicationDelegate> delegate, const Value& launchOptions = Value());
    static bool launch(const std::string& delegateClassName, const Value& launchOptions = Value());

    // State changes: the delegate is told, then the notification is posted.
    static void becomeActive();
    static void resignActive();
    // Resigns active first.
    static void enterBackground();
    // Becomes active afterwards.
    static void enterForeground();
    static void terminate();
    // Moves the status bar; the delegate hears of it with the old frame, then
    // UIApplicationDidChangeStatusBarFrameNotification is posted.
    static void changeStatusBarFrame(const CGRect& frame);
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

    // What a gesture aimed at a view by identifier or label came to: performed, or refused with
    // the reason, the one account of why a gesture did not reach its view.
    struct GestureOutcome {
        enum class Kind {
            Performed,
            // Nothing shown (neither hidden nor transparent) has the name.
            NothingNamed,
            // No part of the view is in sight: a clipping ancestor cuts it away, or it lies
            // outside its window (scrolled out of it, for instance).
            OutOfSight,
            // A touch on the view never comes down to it: it lies outside the bounds of an
            // ancestor, an ancestor (or a control itself) takes no touches, or the app takes
            // none while a presentation or dismissal is in flight.
            Unreachable,
            // Another view is hit where the finger goes down: the finger would touch that instead.
            Covered,
            // The view named takes no such gesture (a toggle of no switch, a row that cannot be
            // chosen or deleted, ...).
            NotTaken,
        };
        Kind kind = Kind::NothingNamed;
        // Why, as the driver's messages say it after the gesture's name: "Save is covered by
        // UIView #dimming". Empty when performed.
        std::string reason;
        // The view in the way: the cover, the ancestor that cuts the view away, takes no touches
        // or whose bounds it lies outside.
        std::shared_ptr<UIView> obstacle;
        explicit operator bool() const { return kind == Kind::Performed; }
    };

    // The shown view, front to back, whose accessibility identifier or label matches: one a
    // finger reaches first, then one in sight, then one out of sight. A button is matched before
    // its title and image, a row's labels before the row (their texts joined).
    static std::shared_ptr<UIView> findView(const std::string& identifierOrLabel);
    // The view a finger put at the centre of the view's part in sight would touch instead of it:
    // the view hit there (in whichever shown window is in front) when it is neither the view,
    // inside it, one of its ancestors, nor drawn behind it. Nothing when the finger reaches the
    // view.
    static std::shared_ptr<UIView> coverOf(const std::shared_ptr<UIView>& view);
    // How the driver's messages name a view: its class, and "#identifier" when it has one.
    static std::string describe(const UIView& view);
    // A button of a shown navigation bar by identifier, label or title.
    static std::shared_ptr<UIBarButtonItem> findBarButtonItem(const std::string& identifierOrLabel);
    // Taps the view found by identifier or label at the centre of its part in sight, when a
    // finger reaches it there; else such a bar button (a navigation bar's back button by its
    // title), else the refusal of the view out of reach.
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
    // Spins the picker named (or the one inside the view or row named) to a row, given by its
    // title (what its row view reads out) or its index, telling the delegate; a date picker
    // takes a date, "yyyy-MM-dd" or "yyyy-MM-dd HH:mm" on the device's clock, and sends
    // value-changed.
    // A string sheet (a picker that shows no views of its own) is named by its title: its
    // wheel turns to the row (its string or index) and Done is tapped.
    static GestureOutcome pick(const std::string& identifierOrLabel, const std::string& row);
    // Drags the scroll view named (or the one the view named is in) so that its content offset
    // moves down by `dy` points (up when negative), within the content and its insets as the
    // platform bounces it back: the delegate hears will-begin-dragging, did-scroll and
    // did-end-dragging.
    static GestureOutcome scroll(const std::string& identifierOrLabel, double dy);
    // The user taps the button of that title on the front-most presented alert (either kind) or
    // date-selection sheet, Done in the in-app browser, or an activity (or Cancel) in the share
    // sheet; the controller dismisses itself and runs the handler. False when nothing takes the
    // title.
    static bool tapAction(const std::string& title);
    // A touch down and up at the view's centre, which may land on a view in front of it.
    static bool tapView(const std::shared_ptr<UIView>& view, unsigned tapCount = 1);
    // In the window's coordinates; the front-most shown window when none is given.
    static bool tapAtPoint(CGPoint point, std::shared_ptr<UIWindow> window = nullptr, unsigned tapCount = 1);
    // A touch down now that lifts after `duration` on the run loop's clock.
    static bool pressView(const std::shared_ptr<UIView>& view, double duration);
    // A finger put down at the view's centre and held; nothing when the view is not shown.
    static std::shared_ptr<UITouch> touchDown(const std::shared_ptr<UIView>& view);
    // That finger lifts where it is, or after moving to a point in its window's coordinates.
    static void liftTouch(const std::shared_ptr<UITouch>& touch);
    static void liftTouch(const std::shared_ptr<UITouch>& touch, CGPoint locationInWindow);
    // The system takes the finger away (a call comes in, for example).
    static void cancelTouch(const std::shared_ptr<UITouch>& touch);
    // The user taps outside the front-most popover: it is dismissed with animation and, when
    // that has ended, its delegate hears of it. False when no popover is shown.
    static bool tapOutsidePopover();
    // The user taps outside the front-most dialog or menu (a page laid over others that a tap
    // outside its content closes, an OutsideTapTarget) on the page's view beside its content,
    // as a finger does; else outside the front-most popover. Refused when neither is shown, or
    // when nothing of the page's view beside its content can be touched.
    static GestureOutcome tapOutside();

    // Keyboard: will-change-frame and will-show (or will-hide) at once, the did- notifications
    // after the keyboard's animation. Frames are in screen coordinates. While it shows, the
    // keyboard's window (hidden to touches and dumps) follows the app's windows in
    // UIApplication::windows(), holding the keyboard's host view of the system version:
    // UIInputSetContainerView from 8, UIPeripheralHost from 3.2, UIKeyboard below.
    static void showKeyboard(double height = UIKeyboardDefaultHeight);
    static void hideKeyboard();
    static bool isKeyboardShown();
    static CGRect keyboardFrame();

    // A hardware key pressed with modifier flags (bits of UIKeyCommand.h). The responder chain
    // is walked from the key window's first responder, or from the top-most presented
    // controller when nothing is first responder; the first key command offered whose input and
    // flags are equal to the press sends its action. False when no command matches.
    static bool pressKeys(const std::string& input, std::int64_t modifierFlags);

    // The width size class; every controller on screen hears traitCollectionDidChange.
    static void setHorizontalSizeClass(UIUserInterfaceSizeClass sizeClass);

    // The device turns: controllers on screen hear viewWillTransitionToSize first, then the
    // screen and its windows take the new size in an animation of `UIDeviceRotationDuration`.
    // Nothing when the new orientation keeps the screen's shape. Every new orientation (face up
    // and face down too) is posted as UIDeviceOrientationDidChangeNotification first.
    static void rotate(UIDeviceOrientation orientation);

    // Lays out now what the shown windows hold back for the end of the turn: the display does
    // so before anyone sees the screen or touches it.
    static void layOutShownWindows();
    // Whether the screen has come to rest, as UI test tools wait for it before each gesture: no
    // page transition is in flight and no animation runs but those that repeat for good.
    static bool isSettled();

    // ViewTreeDumper's picture of every shown window.
    static std::string dumpViewTree();

    // Back to a fresh application on the default phone (tests, with a fresh run loop).
    static void reset();
};
