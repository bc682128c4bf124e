/*
 * Reads the main screen's bounds anew on each call, so the height can differ after the device is
 * turned.
 */
#include "app/runtime/davoGetPhysicalScreenHeight.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIScreen.h"

TALLYVANE_REGISTER_CLASS(davoGetPhysicalScreenHeight);

ScriptValue davoGetPhysicalScreenHeight::handleWithArguments(const ScriptArguments& arguments) {
    return VAVIVE::jsValueWithDouble(UIScreen::mainScreen().bounds().height());
}
