/*
 * Replaces an element's text with a script value converted to a string.
 */
#include "app/elements/davoSetElementText.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementText);

ScriptValue davoSetElementText::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    // setText belongs to DAVOElement itself, so no cast filters out a null element and the null
    // test must come before answers().
    if (!element || !element->answers(DAVOElementOperation::SetText)) {
        refuseAlert("davoSetElementText does not work on this type of element: %@", element);
        return VAVIVE::jsFalse();
    }
    element->setText(VAVIVE::NSStringWithJSValue(arguments[2]));
    return VAVIVE::jsTrue();
}
