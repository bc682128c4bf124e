/*
 * Answers one fixed text whatever the arguments are; no account or contact is read.
 */
#include "app/runtime/davoGetEmailAddress.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoGetEmailAddress);

ScriptValue davoGetEmailAddress::handleWithArguments(const ScriptArguments& arguments) {
    return VAVIVE::jsValueWithNSString("");
}
