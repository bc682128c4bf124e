#include "app/elements/davoSetElementOnClickBackgroundColor.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableBackground.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementOnClickBackgroundColor);

ScriptValue davoSetElementOnClickBackgroundColor::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditableBackground*>(element.get());
    if (!target) {
        refuseAlert("davoSetElementOnClickBackgroundColor does not work with elements of type '%@'.",
                    element);
        return VAVIVE::jsUndefined();
    }
    target->setOnClickBackgroundColor(colorWithArguments(arguments, 2, 3));
    return VAVIVE::jsUndefined();
}
