#include "app/elements/davoSetElementEnabled.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementEnabled);

ScriptValue davoSetElementEnabled::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    if (!element || !element->answers(DAVOElementOperation::SetEnabled)) {
        refuseAlert("davoSetElementEnabled does not work on this type of element: %@", element);
        return VAVIVE::jsFalse();
    }
    element->setEnabled(VAVIVE::boolWithJSValue(arguments[2]));
    return VAVIVE::jsTrue();
}
