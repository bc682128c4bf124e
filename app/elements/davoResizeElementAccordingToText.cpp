#include "app/elements/davoResizeElementAccordingToText.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableSizeLimits.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoResizeElementAccordingToText);

ScriptValue davoResizeElementAccordingToText::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditableSizeLimits*>(element.get());
    if (!target) {
        refuseAlert("davoResizeElementAccordingToText does not work with elements of type '%@'.", element);
        return VAVIVE::jsFalse();
    }
    target->resizeAccordingToText();
    return VAVIVE::jsUndefined();
}
