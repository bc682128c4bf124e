#include "app/elements/davoSetElementMaxLines.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableTextBehaviour.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementMaxLines);

ScriptValue davoSetElementMaxLines::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsUndefined();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditableTextBehaviour*>(element.get());
    if (!target) {
        refuseAlert("davoSetElementMaxLines does not work with elements of type '%@'.", element);
        return VAVIVE::jsUndefined();
    }
    target->setTextMaxLines(integerWithJSValue(arguments[2]));
    return VAVIVE::jsUndefined();
}
