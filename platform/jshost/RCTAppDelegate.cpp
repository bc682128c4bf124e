/*
 * Builds the root view factory first, then a window around one root view if the subclass wants it;
 * launch answers true either way.
 */
#include "platform/jshost/RCTAppDelegate.h"

#include "platform/jshost/RCTRootViewFactory.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"

bool RCTAppDelegate::applicationDidFinishLaunchingWithOptions(UIApplication& application,
                                                              const Value& launchOptions) {
    // The lambda holds a bare this, so the delegate must outlive any use of it; the URL is looked
    // up on each call, not now.
    rootViewFactory_ = std::make_shared<RCTRootViewFactory>([this] { return sourceURLForBridge(); });
    if (loadReactNativeWindow(launchOptions)) {
        auto controller = std::make_shared<UIViewController>();
        controller->setView(
            rootViewFactory_->viewWithModuleName(moduleName(), Value::Dictionary(), launchOptions));
        hostWindow_ = std::make_shared<UIWindow>(UIScreen::mainScreen().bounds());
        hostWindow_->setRootViewController(controller);
        hostWindow_->makeKeyAndVisible();
    }
    return true;
}
