#include "app/elements/davoSetElementBackgroundColor.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementBackgroundColor);

ScriptValue davoSetElementBackgroundColor::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    if (!element || !element->answers(DAVOElementOperation::SetBackgroundColor)) {
        return VAVIVE::jsTrue();
    }
    element->setBackgroundColor(colorWithArguments(arguments, 2, 3));
    return VAVIVE::jsTrue();
}
