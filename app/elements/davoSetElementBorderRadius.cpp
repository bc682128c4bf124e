#include "app/elements/davoSetElementBorderRadius.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableBorder.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementBorderRadius);

ScriptValue davoSetElementBorderRadius::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditableBorder*>(element.get());
    if (!target) {
        refuseAlert("davoSetElementBorderRadius not supported on type '%@'", element);
        return VAVIVE::jsUndefined();
    }
    target->setBorderRadius(floatWithJSValue(arguments[2]));
    return VAVIVE::jsTrue();
}
