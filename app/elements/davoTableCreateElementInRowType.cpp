/*
 * Adds an element type to one row type of a table and returns the table's number for it to the
 * scripts.
 */
#include "app/elements/davoTableCreateElementInRowType.h"

#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableCreateElementInRowType);

ScriptValue davoTableCreateElementInRowType::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4)) return VAVIVE::jsFalse();
    auto table = tableFromArguments(arguments);
    if (!table) return VAVIVE::jsValueWithUnsignedInteger(0);
    std::string rowType = VAVIVE::NSStringWithJSValue(arguments[2]);
    std::string elementType = VAVIVE::NSStringWithJSValue(arguments[3]);
    // The scripts name the row type first, the table takes it last; both are strings, so a swap
    // would still compile.
    return VAVIVE::jsValueWithUnsignedInteger(table->createElementType(elementType, rowType));
}
