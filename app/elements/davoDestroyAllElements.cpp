/*
 * Resolves the identifier to an element and has the manager empty it if it is a container.
 */
#include "app/elements/davoDestroyAllElements.h"

#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVOElementManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoDestroyAllElements);

ScriptValue davoDestroyAllElements::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2)) return VAVIVE::jsFalse();
    if (VAVIVE::unsignedIntegerWithJSValue(arguments[1]) == 0) return VAVIVE::jsFalse();
    // The cast gives null for an unknown element as well as for one that is no container; both
    // skip the work and still answer true.
    if (auto container = std::dynamic_pointer_cast<DAVOContainer>(elementFromArguments(arguments))) {
        DAVOElementManager::instance().destroyAllElementsInContainer(container);
    }
    return VAVIVE::jsTrue();
}
