/*
 * Simulates the on-screen keyboard for the driver and delivers hardware key presses to the app's
 * key commands. One KeyboardState, shared by the whole process, holds whether the keyboard shows,
 * where it is and the window that stands for it. Showing and hiding update that state first, then
 * tell the input accessory host, then post the "will" notifications, and leave the "did" ones to
 * the main run loop one animation duration later. Key presses don't touch that state: they look
 * for a matching command along the responder chain of the key window.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/NSValueGeometry.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIInputAccessoryHost.h"
#include "platform/uikit/UIInputSetContainerView.h"
#include "platform/uikit/UIKeyCommand.h"
#include "platform/uikit/UIKeyboard.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIPeripheralHost.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"

namespace {
// While the keyboard is hidden the frame is the default CGRect and the window is null; both are
// set while it shows. The frame is in screen coordinates.
struct KeyboardState {
    bool shown = false;
    CGRect frame;
    std::shared_ptr<UIWindow> window;
};

// Above every window of the app, as the system's keyboard window is; kept out of the app's
// top-window search, which stops at the status bar's level.
constexpr UIWindowLevel kKeyboardWindowLevel = 10000000;

// The system's keyboard window: listed among the application's windows while the keyboard
// shows, never key and never shown to the driver's touches and dumps. Its one subview is the
// keyboard's host view of the reported system version.
std::shared_ptr<UIWindow> makeKeyboardWindow(const CGRect& frame) {
    auto window = std::make_shared<UIWindow>(frame);
    window->setWindowLevel(kKeyboardWindowLevel);
    CGRect bounds(0, 0, frame.width(), frame.height());
    // strtod stops at the second dot, so "7.1.2" reads as 7.1 and "3.1.3" as 3.1, which falls
    // below 3.2 and gets the plain UIKeyboard.
    double version = std::strtod(UIDevice::currentDevice().systemVersion().c_str(), nullptr);
    std::shared_ptr<UIView> host;
    if (version >= 8) {
        host = std::make_shared<UIInputSetContainerView>(bounds);
    } else if (version >= 3.2) {
        host = std::make_shared<UIPeripheralHost>(bounds);
    } else {
        host = std::make_shared<UIKeyboard>(bounds);
    }
    window->addSubview(host);
    UIApplication::sharedApplication().registerWindow(window);
    return window;
}

KeyboardState& keyboard() {
    static KeyboardState state;
    return state;
}

void keyboardNotification(const char* name, const CGRect& begin, const CGRect& end) {
    Value::Dictionary info;
    info.set(UIKeyboardFrameBeginUserInfoKey, NSValueGeometry::valueWithCGRect(begin));
    info.set(UIKeyboardFrameEndUserInfoKey, NSValueGeometry::valueWithCGRect(end));
    info.set(UIKeyboardAnimationDurationUserInfoKey, UIKeyboardAnimationDuration);
    info.set(UIKeyboardAnimationCurveUserInfoKey, 7);
    NSNotificationCenter::defaultCenter().postNotificationName(name, nullptr, Value(std::move(info)));
}

}  // namespace

void AppDriver::showKeyboard(double height) {
    UIKIT_ASSERT_MAIN_THREAD();
    CGRect screen = UIScreen::mainScreen().bounds();
    KeyboardState& state = keyboard();
    // A hidden keyboard starts just below the screen, one already shown from where it stands. On a
    // 320 by 568 screen, height 216 goes from y 568 to y 352; a second call with 253 then goes
    // from y 352 to y 315.
    CGRect begin = state.shown ? state.frame : CGRect(0, screen.height(), screen.width(), height);
    CGRect end(0, screen.height() - height, screen.width(), height);
    state.shown = true;
    state.frame = end;
    if (!state.window) {
        state.window = makeKeyboardWindow(end);
    } else {
        // A change of height keeps the same window, so it is registered only once per showing. The
        // host's frame is in the window's own coordinates, hence the zero origin.
        state.window->setFrame(end);
        for (const auto& host : state.window->subviews())
            host->setFrame(CGRect(0, 0, end.width(), end.height()));
    }
    UIInputAccessoryHost::keyboardFrameChanged(end);
    keyboardNotification(UIKeyboardWillChangeFrameNotification, begin, end);
    keyboardNotification(UIKeyboardWillShowNotification, begin, end);
    // The rectangles are captured by value because this runs after the method has returned, when
    // the shared state may hold another frame.
    RunLoop::main().after(UIKeyboardAnimationDuration, [begin, end] {
        keyboardNotification(UIKeyboardDidChangeFrameNotification, begin, end);
        keyboardNotification(UIKeyboardDidShowNotification, begin, end);
    });
}

void AppDriver::hideKeyboard() {
    UIKIT_ASSERT_MAIN_THREAD();
    KeyboardState& state = keyboard();
    // Hiding a hidden keyboard posts nothing, and there would be no frame to start from.
    if (!state.shown) return;
    CGRect screen = UIScreen::mainScreen().bounds();
    // Copied before the state is cleared, since the notifications still need the old frame and its
    // height.
    CGRect begin = state.frame;
    CGRect end(0, screen.height(), screen.width(), begin.height());
    state.shown = false;
    state.frame = CGRect();
    state.window.reset();  // leaves the application's windows
    UIInputAccessoryHost::keyboardFrameChanged(CGRect());
    keyboardNotification(UIKeyboardWillChangeFrameNotification, begin, end);
    keyboardNotification(UIKeyboardWillHideNotification, begin, end);
    RunLoop::main().after(UIKeyboardAnimationDuration, [begin, end] {
        keyboardNotification(UIKeyboardDidChangeFrameNotification, begin, end);
        keyboardNotification(UIKeyboardDidHideNotification, begin, end);
    });
}

bool AppDriver::isKeyboardShown() {
    return keyboard().shown;
}

CGRect AppDriver::keyboardFrame() {
    return keyboard().frame;
}

// Returns true once a command matches, even when no target takes its action. The input and the
// modifier flags must both match exactly, and the nearest responder with a match wins. The refusal
// may be null and is written only on failure.
bool AppDriver::pressKeys(const std::string& input, std::int64_t modifierFlags, std::string* refusal) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto refuse = [&](std::string reason) {
        if (refusal) *refusal = std::move(reason);
        return false;
    };
    if (isInBackground()) return refuse(kNoKeyInBackground);
    std::string noCommand = "no key command takes " + input + " " + std::to_string(modifierFlags);
    // The system's permission prompt in front takes the keys from the app.
    if (PermissionPrompts::shownPrompt()) return refuse(noCommand);
    auto window = UIApplication::sharedApplication().keyWindow();
    if (!window) return refuse(noCommand);
    std::shared_ptr<UIResponder> responder = window->firstResponder();
    if (!responder) {
        // With no first responder the search starts at the topmost presented controller. Without a
        // root controller the responder stays null, the loop is skipped and the press is refused.
        auto controller = window->rootViewController();
        while (controller && controller->presentedViewController())
            controller = controller->presentedViewController();
        responder = controller;
    }
    for (; responder; responder = responder->nextResponder()) {
        for (const auto& command : responder->keyCommands()) {
            if (!command || command->input() != input || command->modifierFlags() != modifierFlags) continue;
            if (auto target = responder->targetForAction(command->action(), command))
                target->performAction(command->action(), command);
            return true;
        }
    }
    return refuse(noCommand);
}

void AppDriver::resetKeyboard() {
    // Drops the state without posting notifications or telling the accessory host, unlike
    // hideKeyboard.
    keyboard() = KeyboardState();
}
