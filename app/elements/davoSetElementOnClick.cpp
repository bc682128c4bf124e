#include "app/elements/davoSetElementOnClick.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementOnClick);

ScriptValue davoSetElementOnClick::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    if (auto element = elementFromArguments(arguments)) element->setJsOnClickFunction(arguments[2]);
    return VAVIVE::jsTrue();
}
