/*
 * Hands the script's prefix, as text, to the log manager; a call without one answers false and
 * leaves the prefix alone.
 */
#include "app/runtime/davoLogSetPrefix.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoLogSetPrefix);

ScriptValue davoLogSetPrefix::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoLogSetPrefix")) return VAVIVE::jsFalse();
    DAVOLogManager::setLogPrefix(arguments[1].toString());
    return VAVIVE::jsTrue();
}
