/*
 * Resolves the identifier and hands the result to the element manager unchecked, so the answer
 * true does not tell whether an element was found.
 */
#include "app/elements/davoDestroyElement.h"

#include "app/elements/DAVOElementManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoDestroyElement);

ScriptValue davoDestroyElement::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2)) return VAVIVE::jsFalse();
    DAVOElementManager::instance().destroyElement(elementFromArguments(arguments));
    return VAVIVE::jsTrue();
}
