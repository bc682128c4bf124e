/*
 * Gives the scripts a table's visible cells as one JSON text.
 */
#include "app/elements/davoTableGetVisibleCells.h"

#include "app/elements/DAVOTable.h"
#include "app/runtime/JSONText.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableGetVisibleCells);

ScriptValue davoTableGetVisibleCells::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2)) return VAVIVE::jsUndefined();
    auto table = tableFromArguments(arguments);
    if (!table) return VAVIVE::jsNull();
    // If no JSON text can be made, "[]" stands in, so a call with a table still gets text that
    // parses.
    return VAVIVE::jsValueWithNSString(Value(JSONText::kg_JSONString(table->visibleCells()).value_or("[]")));
}
