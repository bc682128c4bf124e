/*
 * Lets scripts ask the crash manager for its last crash id.
 */
#include "app/runtime/davoGetLastCrashID.h"

#include "app/runtime/JSCrashManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoGetLastCrashID);

ScriptValue davoGetLastCrashID::handleWithArguments(const ScriptArguments&) {
    std::int32_t crashID = JSCrashManager::instance().lastCrashID();
    // The manager marks a missing id with -1; without this test scripts would receive -1 as if it
    // were an id.
    if (crashID == -1) return VAVIVE::jsNull();
    return VAVIVE::jsValueWithDouble(crashID);
}
