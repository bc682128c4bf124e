/*
 * Reads the element's drawable frame and returns it to the script as a dictionary of four numbers.
 */
#include "app/elements/davoGetElementLayout.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoGetElementLayout);

ScriptValue davoGetElementLayout::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2)) return VAVIVE::jsUndefined();
    auto element = elementFromArguments(arguments);
    // Without an element a default rectangle stands in, so the script still gets all four keys.
    CGRect frame = element ? element->drawableFrame() : CGRect();
    return VAVIVE::jsValueWithDictionary(Value(Value::Dictionary{
        {"x", frame.origin.x}, {"y", frame.origin.y}, {"width", frame.width()}, {"height", frame.height()}}));
}
