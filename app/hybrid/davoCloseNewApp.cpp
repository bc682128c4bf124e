/*
 * Registers the command, which asks the shared ReactNativeManager to close and answers true
 * without looking at its arguments.
 */
#include "app/hybrid/davoCloseNewApp.h"

#include "app/hybrid/ReactNativeManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoCloseNewApp);

ScriptValue davoCloseNewApp::handleWithArguments(const ScriptArguments&) {
    ReactNativeManager::shared().close();
    return VAVIVE::jsTrue();
}
