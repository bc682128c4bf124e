#pragma once

#include <memory>
#include <string>

#include "platform/driver/DeviceEventDriver.h"
#include "platform/driver/GestureDriver.h"
#include "platform/driver/GestureOutcome.h"
#include "platform/driver/KeyboardDriver.h"
#include "platform/driver/ViewFinder.h"
#include "platform/foundation/Value.h"

class UIApplicationDelegate;

// The one way events from outside reach the app, the same path a device takes: launch and
// state changes, quick actions, touches, the keyboard and environment changes. The host and the
// tests drive the app through it, find views by accessibility identifier or label, and read the
// view tree. It launches and resets the app, lays out and dumps the shown windows and tells when
// the screen is at rest; the rest is each concern's own: DeviceEventDriver (what the system
// tells the app), ViewFinder (finding views and whether a finger reaches them), GestureDriver
// (touches and gestures) and KeyboardDriver (the keyboard), whose operations it offers as its
// own. Main thread only.
class AppDriver : public DeviceEventDriver, public ViewFinder, public GestureDriver, public KeyboardDriver {
public:
    // Launch: didFinishLaunching, then becoming active. A delegate class is looked up by name.
    static bool launch(std::shared_ptr<UIApplicationDelegate> delegate, const Value& launchOptions = Value());
    static bool launch(const std::string& delegateClassName, const Value& launchOptions = Value());

    using GestureOutcome = ::GestureOutcome;

    // tapNamed, performed or not.
    static bool tap(const std::string& identifierOrLabel) { return bool(tapNamed(identifierOrLabel)); }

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
