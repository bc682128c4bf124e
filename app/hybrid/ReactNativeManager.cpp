#include "app/hybrid/ReactNativeManager.h"

#include "app/shell/TallyvaneAppDelegate.h"
#include "app/shell/TallyvaneRootViewController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIViewController.h"

ReactNativeManager& ReactNativeManager::shared() {
    static ReactNativeManager* manager = new ReactNativeManager();
    return *manager;
}

ReactNativeManager::ReactNativeManager() : vc_(std::make_shared<UIViewController>()) {}

void ReactNativeManager::close() {
    if (!booted_) return;
    booted_ = false;
    isNewHubListeningForURL_ = false;
    initialURL_.reset();
    hybridAppSettings_.reset();
    auto delegate =
        std::dynamic_pointer_cast<TallyvaneAppDelegate>(UIApplication::sharedApplication().delegate());
    if (auto presenter = vc_->presentingViewController())
        presenter->dismissViewControllerAnimated(true, nullptr);
    if (delegate && delegate->rootViewController()) {
        delegate->rootViewController()->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::Light);
    }
}
