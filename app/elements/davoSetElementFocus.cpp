#include "app/elements/davoSetElementFocus.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/KeyboardUtils.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementFocus);

ScriptValue davoSetElementFocus::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    if (!dynamic_cast<KeyboardUtils*>(element.get())) return VAVIVE::jsFalse();
    element->setAsFirstResponder();
    return VAVIVE::jsTrue();
}
