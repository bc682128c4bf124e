/*
 * Scrolls a table to an offset given by the scripts.
 */
#include "app/elements/davoTableSetScrollOffset.h"

#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetScrollOffset);

ScriptValue davoTableSetScrollOffset::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    if (auto table = tableFromArguments(arguments)) {
        std::int32_t offset = integerWithJSValue(arguments[2]);
        // Clamped while still signed: cast directly, -5 would become 4294967291 instead of the
        // top.
        table->setScrollOffset(offset > 0 ? static_cast<std::uint32_t>(offset) : 0);
    }
    return VAVIVE::jsTrue();
}
