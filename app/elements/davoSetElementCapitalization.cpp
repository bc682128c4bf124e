#include "app/elements/davoSetElementCapitalization.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableCapitalization.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementCapitalization);

ScriptValue davoSetElementCapitalization::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditableCapitalization*>(element.get());
    if (!target) {
        refuseInfo("davoSetElementCapitalization does not work with elements of type '%@'.", element);
        return VAVIVE::jsFalse();
    }
    int flag = integerWithJSValue(arguments[2]);
    if (flag < 0 || flag > 2) {
        DAVOLogManager::logInfo(
            DAVOLogManager::logMessage("The value `%d` is not a valid capitalization flag.", {flag}));
        return VAVIVE::jsFalse();
    }
    target->setTextCapitalization(flag);
    return VAVIVE::jsTrue();
}
