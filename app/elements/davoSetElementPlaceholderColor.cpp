/*
 * Sets the placeholder colour of an element that implements EditablePlaceholder, and refuses other
 * elements with an alert.
 */
#include "app/elements/davoSetElementPlaceholderColor.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditablePlaceholder.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementPlaceholderColor);

ScriptValue davoSetElementPlaceholderColor::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditablePlaceholder*>(element.get());
    if (!target) {
        refuseAlert("davoSetElementPlaceholder* not supported on type '%@'", element);
        return VAVIVE::jsFalse();
    }
    // Only the colour's index is passed, with none for an alpha, which is why three items are
    // enough for this command.
    target->setPlaceholderColor(colorWithArguments(arguments, 2));
    return VAVIVE::jsTrue();
}
