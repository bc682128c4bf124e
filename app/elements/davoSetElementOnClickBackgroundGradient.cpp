#include "app/elements/davoSetElementOnClickBackgroundGradient.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableBackground.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementOnClickBackgroundGradient);

ScriptValue davoSetElementOnClickBackgroundGradient::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 7)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditableBackground*>(element.get());
    if (!target || !element->answers(DAVOElementOperation::SetOnClickBackgroundGradient)) {
        refuseAlert("davoSetElementOnClickBackgroundGradient does not work with elements of type '%@'.",
                    element);
        return VAVIVE::jsUndefined();
    }
    target->setOnClickBackgroundGradientWithTopColor(
        colorWithArguments(arguments, 3, 5), colorWithArguments(arguments, 4, 6),
        DAVOUtils::DAVOGradientDirectionFromNSString(VAVIVE::NSStringWithJSValue(arguments[2])));
    return VAVIVE::jsUndefined();
}
