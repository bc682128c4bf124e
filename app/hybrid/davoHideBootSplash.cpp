/*
 * Registers the command, which converts its script argument to a boolean and passes it to
 * RCTBootSplash::hide.
 */
#include "app/hybrid/davoHideBootSplash.h"

#include "app/hybrid/RCTBootSplash.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoHideBootSplash);

ScriptValue davoHideBootSplash::handleWithArguments(const ScriptArguments& arguments) {
    // The script's own arguments start at index 1, so the fade flag is there.
    RCTBootSplash::hide(VAVIVE::boolWithJSValue(arguments[1]));
    return VAVIVE::jsTrue();
}
