/*
 * Checks and converts the script arguments, then starts the new app through ReactNativeManager
 * with the root view controller.
 */
#include "app/hybrid/davoOpenNewApp.h"

#include "app/hybrid/ReactNativeManager.h"
#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoOpenNewApp);

ScriptValue davoOpenNewApp::handleWithArguments(const ScriptArguments& arguments) {
    // The count includes index 0: the three script arguments sit at 1 to 3, so this check must
    // come before they are read.
    if (!hasEnoughArguments(arguments, 4, "davoOpenNewApp")) return VAVIVE::jsFalse();
    std::optional<std::string> deeplink;
    // A null link leaves the optional empty, which keeps "no link" distinct from an empty string.
    if (!VAVIVE::jsValueIsNull(arguments[1])) deeplink = VAVIVE::NSStringWithJSValue(arguments[1]);
    std::string settings = VAVIVE::NSStringWithJSValue(arguments[2]);
    bool withBootsplash = VAVIVE::boolWithJSValue(arguments[3]);
    ReactNativeManager::shared().start(ViewManager::getRootViewController(), deeplink, settings,
                                       withBootsplash);
    return VAVIVE::jsTrue();
}
