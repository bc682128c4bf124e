/*
 * Scrolls a table to a given row, with or without animation.
 */
#include "app/elements/davoTableShowRow.h"

#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableShowRow);

ScriptValue davoTableShowRow::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 5)) return VAVIVE::jsFalse();
    if (auto table = tableFromArguments(arguments)) {
        std::int32_t section = integerWithJSValue(arguments[2]);
        std::int32_t row = integerWithJSValue(arguments[3]);
        // The table takes the row first, the scripts give the section first. The animation flag is
        // required here, unlike in davoTableUpdateRow.
        table->showRow(row, section, VAVIVE::boolWithJSValue(arguments[4]));
    }
    return VAVIVE::jsTrue();
}
