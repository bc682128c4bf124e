#pragma once

#include <memory>

#include "app/hybrid/RCTBootSplash.h"
#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/shell/TallyvaneAppDelegate.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplication.h"

// The app a test launched: its root page, and a launch of the app's delegate alone for tests
// that launch it in the middle of their own set-up.
class LaunchedApp {
public:
    LaunchedApp() = delete;

    // The launch settles and the splash is hidden, as the scripts hide it after their first page.
    static std::shared_ptr<TallyvaneRootViewController> launchAppDelegate() {
        AppDriver::launch(std::make_shared<TallyvaneAppDelegate>());
        RunLoop::main().runUntilIdle();
        RCTBootSplash::hide(false);
        return root();
    }

    // Nothing while the app's delegate is not the app's own.
    static std::shared_ptr<TallyvaneRootViewController> root() {
        auto app =
            std::dynamic_pointer_cast<TallyvaneAppDelegate>(UIApplication::sharedApplication().delegate());
        return app ? app->rootViewController() : nullptr;
    }
};
