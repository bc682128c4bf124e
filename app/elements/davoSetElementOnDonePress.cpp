/*
 * Hands a script function to an element that implements EditableFormCallbacks, as the handler of
 * its Done key, and refuses other elements with an alert.
 */
#include "app/elements/davoSetElementOnDonePress.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableFormCallbacks.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementOnDonePress);

ScriptValue davoSetElementOnDonePress::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditableFormCallbacks*>(element.get());
    // The cast of a null element is null too, so an unknown id is refused here as well.
    if (!target) {
        refuseAlert("Can't set onDonePress callback for element of type '%@'", element);
        return VAVIVE::jsFalse();
    }
    target->setOnDonePressCallback(arguments[2]);
    return VAVIVE::jsTrue();
}
