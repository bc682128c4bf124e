/*
 * Asks the element which kind of value it offers before reading it, so that undefined means no
 * value operation and null means an empty value.
 */
#include "app/elements/davoGetElementValue.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoGetElementValue);

ScriptValue davoGetElementValue::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2)) return VAVIVE::jsUndefined();
    auto element = elementFromArguments(arguments);
    if (!element) return VAVIVE::jsUndefined();
    // An element answering both operations gives its GetValue result, because this test comes
    // first.
    if (element->answers(DAVOElementOperation::GetValue)) {
        Value value = element->getValue();
        return value.isNull() ? VAVIVE::jsNull() : VAVIVE::jsValueWithNSString(value);
    }
    if (element->answers(DAVOElementOperation::GetBooleanValue)) {
        return VAVIVE::jsValueWithBool(element->getBooleanValue());
    }
    return VAVIVE::jsUndefined();
}
