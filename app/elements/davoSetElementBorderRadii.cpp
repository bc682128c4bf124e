#include "app/elements/davoSetElementBorderRadii.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableBorder.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementBorderRadii);

ScriptValue davoSetElementBorderRadii::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 6)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditableBorder*>(element.get());
    if (!target || !element->answers(DAVOElementOperation::SetBorderRadii)) {
        refuseAlert("davoSetElementBorderRadii not supported on type '%@'", element);
        return VAVIVE::jsFalse();
    }
    target->setBorderRadiiWithTopLeft(floatWithJSValue(arguments[2]), floatWithJSValue(arguments[3]),
                                      floatWithJSValue(arguments[4]), floatWithJSValue(arguments[5]));
    return VAVIVE::jsFalse();
}
