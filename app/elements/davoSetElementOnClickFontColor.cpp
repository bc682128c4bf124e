/*
 * Sets an element's pressed text colour for a script call, provided its class implements
 * EditableFont and it also answers that operation.
 */
#include "app/elements/davoSetElementOnClickFontColor.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableFont.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementOnClickFontColor);

ScriptValue davoSetElementOnClickFontColor::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditableFont*>(element.get());
    // A missing element casts to null, so the first test stops the condition before element is
    // dereferenced; passing the cast alone is not enough.
    if (!target || !element->answers(DAVOElementOperation::SetOnClickFontColor)) {
        DAVOLogManager::logAlert(
            "davoSetElementOnClickFontColor, element does not respond to selector setOnClickFontColor");
        return VAVIVE::jsUndefined();
    }
    target->setOnClickFontColor(colorWithArguments(arguments, 2, 3));
    return VAVIVE::jsTrue();
}
