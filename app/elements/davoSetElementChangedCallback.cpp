#include "app/elements/davoSetElementChangedCallback.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableOnChange.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementChangedCallback);

ScriptValue davoSetElementChangedCallback::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    if (!dynamic_cast<EditableOnChange*>(element.get())) {
        DAVOLogManager::logInfo(
            DAVOLogManager::logMessage("%@ was called on an element (%@) that doesn't support onChange",
                                       {commandName(), classNameOf(element)}));
        return VAVIVE::jsNull();
    }
    element->setFieldChangedCallback(arguments[2]);
    return VAVIVE::jsTrue();
}
