/*
 * Reloads one table row, optionally animated.
 */
#include "app/elements/davoTableUpdateRow.h"

#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableUpdateRow);

ScriptValue davoTableUpdateRow::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4)) return VAVIVE::jsFalse();
    if (auto table = tableFromArguments(arguments)) {
        std::uint32_t section = unsignedWithJSValue(arguments[2]);
        std::uint32_t row = unsignedWithJSValue(arguments[3]);
        // The flag is read only when there are exactly five items, which also keeps index 4 in
        // range; with four or six the row reloads unanimated.
        table->updateRow(row, section, arguments.size() == 5 && VAVIVE::boolWithJSValue(arguments[4]));
    }
    return VAVIVE::jsTrue();
}
