/*
 * Reloads a table's rows, optionally animated.
 */
#include "app/elements/davoTableUpdateRows.h"

#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableUpdateRows);

ScriptValue davoTableUpdateRows::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2)) return VAVIVE::jsFalse();
    // Index 2 is read only when there are exactly three items; any other accepted count means no
    // animation.
    if (auto table = tableFromArguments(arguments))
        table->updateRowsAnimated(arguments.size() == 3 && VAVIVE::boolWithJSValue(arguments[2]));
    return VAVIVE::jsTrue();
}
