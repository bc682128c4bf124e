/*
 * Inserts one table row at the scripts' request.
 */
#include "app/elements/davoTableInsertRow.h"

#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableInsertRow);

ScriptValue davoTableInsertRow::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4)) return VAVIVE::jsFalse();
    // The table takes the row before the section: a call with section 0, row 2 becomes
    // insertRow(2, 0).
    if (auto table = tableFromArguments(arguments))
        table->insertRow(integerWithJSValue(arguments[3]), integerWithJSValue(arguments[2]));
    return VAVIVE::jsTrue();
}
