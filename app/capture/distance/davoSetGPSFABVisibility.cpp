#include "app/capture/distance/davoSetGPSFABVisibility.h"

#include "app/pagecore/PageTreeSeam.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetGPSFABVisibility);

ScriptValue davoSetGPSFABVisibility::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoSetGPSFABVisibility")) return VAVIVE::jsFalse();
    bool visible = VAVIVE::boolWithJSValue(arguments[1]);
    auto tabBar = ViewManager::getTabBarController();
    auto& seam = PageTreeSeam::shared();
    if (tabBar && seam.setGPSFABVisibility) seam.setGPSFABVisibility(*tabBar, visible);
    return VAVIVE::jsTrue();
}
