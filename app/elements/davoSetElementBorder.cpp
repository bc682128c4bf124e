#include "app/elements/davoSetElementBorder.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableBorder.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementBorder);

ScriptValue davoSetElementBorder::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditableBorder*>(element.get());
    if (!target) {
        refuseAlert("davoSetElementBorder does not work with elements of type '%@'.", element);
        return VAVIVE::jsFalse();
    }
    target->setBorderWidth(floatWithJSValue(arguments[2]), colorWithArguments(arguments, 3));
    return VAVIVE::jsTrue();
}
