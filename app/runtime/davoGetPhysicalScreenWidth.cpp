/*
 * Reads the main screen's bounds anew on each call, so the width can differ after the device is
 * turned.
 */
#include "app/runtime/davoGetPhysicalScreenWidth.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIScreen.h"

TALLYVANE_REGISTER_CLASS(davoGetPhysicalScreenWidth);

ScriptValue davoGetPhysicalScreenWidth::handleWithArguments(const ScriptArguments& arguments) {
    return VAVIVE::jsValueWithDouble(UIScreen::mainScreen().bounds().width());
}
