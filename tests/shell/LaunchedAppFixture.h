#pragma once

#include <memory>

#include "app/hybrid/RCTBootSplash.h"
#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/runtime/DAVO.h"
#include "app/shell/TallyvaneAppDelegate.h"
#include "app/shell/TallyvaneMain.h"
#include "platform/analytics/AnalyticsApp.h"
#include "platform/backgroundtasks/BGTaskScheduler.h"
#include "platform/components/banners/MessageBannerPresenter.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/html/HTMLRendererFonts.h"
#include "platform/push/PushMessaging.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIDevice.h"
#include "tests/shell/LaunchedApp.h"
#include "tests/support/ScriptFixture.h"

// The app launched as a device launches it (the runtime loads the test's scripts), for commands
// that put screens in front of the user. `calls` records every call of record(...) with its
// arguments.
class LaunchedAppFixture : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        AppDriver::reset();
        SystemLog::setEchoToStandardError(false);
        AnalyticsApp::reset();
        HTMLRendererFonts::reset();
        BGTaskScheduler::sharedScheduler().reset();
        PushMessaging::shared().reset();
        MessageBannerPresenter::shared().reset();
        AppDriver::launch(TallyvaneMain::prepare());
        RunLoop::main().runUntilIdle();
        RCTBootSplash::hide(false);  // as the scripts do after their first page
        eval("var calls = []; function record() { calls.push(Array.prototype.slice.call(arguments)); }");
    }

    void TearDown() override {
        RunLoop::main().runUntilIdle();
        MessageBannerPresenter::shared().reset();
        DAVO::instance().setIsReadyToDisplayWhispers(false);
        UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Phone);
        AppDriver::reset();
        SystemLog::setEchoToStandardError(true);
        ScriptFixture::TearDown();
    }

    std::shared_ptr<TallyvaneRootViewController> root() const { return LaunchedApp::root(); }

    // The controller in front: what the root presents, and what that presents, and so on.
    std::shared_ptr<UIViewController> frontController() const {
        std::shared_ptr<UIViewController> front = root();
        while (front && front->presentedViewController() && front->presentedViewController() != front)
            front = front->presentedViewController();
        return front;
    }

    template <class T>
    std::shared_ptr<T> front() const {
        return std::dynamic_pointer_cast<T>(frontController());
    }

    std::string calls() { return evalString("JSON.stringify(calls)"); }
    // Long enough for any presentation or dismissal.
    static void settle() { RunLoop::main().advance(1); }
};
