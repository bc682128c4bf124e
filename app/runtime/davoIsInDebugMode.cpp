#include "app/runtime/davoIsInDebugMode.h"

#include "app/runtime/VAVIVE.h"
#include "app/uikit/AppUtils.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoIsInDebugMode);

ScriptValue davoIsInDebugMode::handleWithArguments(const ScriptArguments&) {
    return VAVIVE::jsValueWithBool(AppUtils::isDebugBuild());
}
