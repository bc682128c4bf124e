#include "app/elements/davoSetElementFontSize.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementFontSize);

ScriptValue davoSetElementFontSize::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    if (!element || !element->answers(DAVOElementOperation::SetFontSize)) {
        refuseAlert("davoSetElementFontSize does not work on this type of element: %@", element);
        return VAVIVE::jsFalse();
    }
    element->setFontSize(VAVIVE::doubleWithJSValue(arguments[2]));
    return VAVIVE::jsTrue();
}
