/*
 * Sets the height, colour and left inset of a table's separators in one call, which must supply
 * all of them.
 */
#include "app/elements/davoTableSetSeparatorAttributes.h"

#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetSeparatorAttributes);

ScriptValue davoTableSetSeparatorAttributes::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 6)) return VAVIVE::jsFalse();
    if (auto table = tableFromArguments(arguments)) {
        table->setSeparatorHeight(floatWithJSValue(arguments[2]));
        table->setSeparatorColor(colorWithArguments(arguments, 3, 4));
        // UIEdgeInsets runs top, left, bottom, right, so the second field is the left inset; it is
        // read as a whole number, unlike the height.
        table->setSeparatorPadding(
            UIEdgeInsets{0, static_cast<double>(integerWithJSValue(arguments[5])), 0, 0});
    }
    return VAVIVE::jsTrue();
}
