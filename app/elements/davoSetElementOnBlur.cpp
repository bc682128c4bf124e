#include "app/elements/davoSetElementOnBlur.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementOnBlur);

ScriptValue davoSetElementOnBlur::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    if (auto element = elementFromArguments(arguments)) element->setJsOnBlurFunction(arguments[2]);
    return VAVIVE::jsTrue();
}
