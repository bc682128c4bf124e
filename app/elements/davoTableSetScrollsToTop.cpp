/*
 * Switches a table's scroll-to-top behaviour on or off from a script value.
 */
#include "app/elements/davoTableSetScrollsToTop.h"

#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetScrollsToTop);

ScriptValue davoTableSetScrollsToTop::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    // Without a table the flag is dropped and the answer is still true.
    if (auto table = tableFromArguments(arguments))
        table->setScrollsToTop(VAVIVE::boolWithJSValue(arguments[2]));
    return VAVIVE::jsTrue();
}
