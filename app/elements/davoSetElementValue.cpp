/*
 * Converts a script value to a Value by its type and offers it to the element, whose own setValue
 * decides whether it is taken.
 */
#include "app/elements/davoSetElementValue.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementValue);

ScriptValue davoSetElementValue::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    // This refusal raises no alert, unlike a value that the element turns down below.
    if (!element || !element->answers(DAVOElementOperation::SetValue)) return VAVIVE::jsFalse();
    const ScriptValue& item = arguments[2];
    // Stays default-constructed for null, undefined or an object, and is still offered to the
    // element in that state.
    Value value;
    if (item.isBoolean()) {
        value = Value(item.toBool());
    } else if (item.isNumber()) {
        value = Value(item.toDouble());
    } else if (item.isString()) {
        value = Value(item.toString());
    }
    if (element->setValue(value)) return VAVIVE::jsTrue();
    DAVOLogManager::logAlert("davoSetElementValue was unable to set the element to the provided value.");
    return VAVIVE::jsFalse();
}
