/*
 * Passes the system version from UIDevice to the calling script.
 */
#include "app/runtime/davoGetPlatformVersion.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIDevice.h"

TALLYVANE_REGISTER_CLASS(davoGetPlatformVersion);

ScriptValue davoGetPlatformVersion::handleWithArguments(const ScriptArguments& arguments) {
    // The answer stays text: a version such as 17.4.1 cannot be held as one number.
    return VAVIVE::jsValueWithNSString(UIDevice::currentDevice().systemVersion());
}
