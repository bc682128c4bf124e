/*
 * Deletes one table row at the scripts' request.
 */
#include "app/elements/davoTableDeleteRow.h"

#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableDeleteRow);

ScriptValue davoTableDeleteRow::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4)) return VAVIVE::jsFalse();
    // The table takes the row before the section: a call with section 1, row 4 becomes
    // deleteRow(4, 1).
    if (auto table = tableFromArguments(arguments))
        table->deleteRow(integerWithJSValue(arguments[3]), integerWithJSValue(arguments[2]));
    return VAVIVE::jsTrue();
}
