/*
 * Forwards a script's click to the element if its class can simulate events, and answers what that
 * simulation reports.
 */
#include "app/elements/davoElementClick.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EventSimulationCapable.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoElementClick);

ScriptValue davoElementClick::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    // The cast of a null pointer is null, so a missing element takes the refusal path too.
    auto* target = dynamic_cast<EventSimulationCapable*>(element.get());
    if (!target) {
        refuseAlert("davoElementClick does not work with elements of type '%@'.", element);
        return VAVIVE::jsFalse();
    }
    return VAVIVE::jsValueWithBool(target->simulateClick());
}
