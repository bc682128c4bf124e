#include "app/elements/davoSetElementDisabledBackgroundColor.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableState.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementDisabledBackgroundColor);

ScriptValue davoSetElementDisabledBackgroundColor::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    if (!dynamic_cast<EditableState*>(element.get())) {
        refuseAlert("davoSetElementDisabledBackgroundColor does not work with elements of type '%@'.",
                    element);
        return VAVIVE::jsFalse();
    }
    if (!element->answers(DAVOElementOperation::SetDisabledBackgroundColor)) {
        refuseAlert("setDisabledBackgroundColor does not work with elements of type '%@'.", element);
        return VAVIVE::jsFalse();
    }
    element->setDisabledBackgroundColor(colorWithArguments(arguments, 2, 3));
    return VAVIVE::jsTrue();
}
