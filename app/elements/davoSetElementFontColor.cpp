#include "app/elements/davoSetElementFontColor.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementFontColor);

ScriptValue davoSetElementFontColor::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    if (!element || !element->answers(DAVOElementOperation::SetFontColor)) {
        return VAVIVE::jsTrue();
    }
    element->setFontColor(colorWithArguments(arguments, 2, 3));
    return VAVIVE::jsTrue();
}
