/*
 * Passes a script's boolean on to the main tab bar's floating buttons; the true answer means the
 * call was well formed, not that a button changed.
 */
#include "app/capture/distance/davoSetGPSFABVisibility.h"

#include "app/capture/CaptureFloatingButtons.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetGPSFABVisibility);

ScriptValue davoSetGPSFABVisibility::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoSetGPSFABVisibility")) return VAVIVE::jsFalse();
    bool visible = VAVIVE::boolWithJSValue(arguments[1]);
    if (auto buttons = CaptureFloatingButtons::ofMainTabBar()) buttons->setGPSFABVisibility(visible);
    return VAVIVE::jsTrue();
}
