/*
 * Sets the alpha of an element's view from a script number.
 */
#include "app/elements/davoSetElementOpacity.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIView.h"

TALLYVANE_REGISTER_CLASS(davoSetElementOpacity);

ScriptValue davoSetElementOpacity::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    // A missing element, or one without a view, is skipped and the script still gets true.
    if (element && element->view()) element->view()->setAlpha(VAVIVE::doubleWithJSValue(arguments[2]));
    return VAVIVE::jsTrue();
}
