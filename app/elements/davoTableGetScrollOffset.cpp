/*
 * Reads a table's scroll offset for the scripts.
 */
#include "app/elements/davoTableGetScrollOffset.h"

#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableGetScrollOffset);

ScriptValue davoTableGetScrollOffset::handleWithArguments(const ScriptArguments& arguments) {
    // Undefined tells a malformed call from a table that stands at offset 0; a missing table does
    // not differ from the latter.
    if (!hasEnoughArguments(arguments, 2)) return VAVIVE::jsUndefined();
    auto table = tableFromArguments(arguments);
    return VAVIVE::jsValueWithUnsignedInteger(table ? table->scrollOffset() : 0);
}
