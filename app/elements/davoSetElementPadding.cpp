/*
 * Passes four script numbers on as the inner margins of an element that implements
 * EditablePadding, and refuses other elements with an alert.
 */
#include "app/elements/davoSetElementPadding.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditablePadding.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementPadding);

ScriptValue davoSetElementPadding::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 6)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditablePadding*>(element.get());
    if (!target) {
        refuseAlert("davoSetElementPadding not supported on type '%@'", element);
        return VAVIVE::jsFalse();
    }
    // The sides keep the script's order, top, right, bottom, left, which differs from the top,
    // left, bottom, right of UIEdgeInsets.
    target->setPaddingTop(floatWithJSValue(arguments[2]), floatWithJSValue(arguments[3]),
                          floatWithJSValue(arguments[4]), floatWithJSValue(arguments[5]));
    return VAVIVE::jsTrue();
}
