/*
 * Passes on the platform name that DAVO supplies; the choice between names is made there, not
 * here.
 */
#include "app/runtime/davoGetPlatformName.h"

#include "app/runtime/DAVO.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoGetPlatformName);

ScriptValue davoGetPlatformName::handleWithArguments(const ScriptArguments& arguments) {
    return VAVIVE::jsValueWithNSString(DAVO::platformName());
}
