/*
 * Shows or hides an element according to a script value read as a boolean.
 */
#include "app/elements/davoSetElementVisibility.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementVisibility);

ScriptValue davoSetElementVisibility::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    // An id without an element changes nothing and still answers true.
    if (auto element = elementFromArguments(arguments))
        element->setVisibility(VAVIVE::boolWithJSValue(arguments[2]));
    return VAVIVE::jsTrue();
}
