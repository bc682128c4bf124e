#include "app/hybrid/ReactNativeManager.h"

#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/pagecore/ViewManager.h"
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
    if (auto presenter = vc_->presentingViewController())
        presenter->dismissViewControllerAnimated(true, nullptr);
    if (auto root = ViewManager::getRootViewController())
        root->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::Light);
}
