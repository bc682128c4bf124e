/*
 * Passes the debug-build flag from AppUtils to scripts as a boolean; the arguments are not read.
 */
#include "app/runtime/davoIsInDebugMode.h"

#include "app/runtime/AppUtils.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoIsInDebugMode);

ScriptValue davoIsInDebugMode::handleWithArguments(const ScriptArguments&) {
    return VAVIVE::jsValueWithBool(AppUtils::isDebugBuild());
}
