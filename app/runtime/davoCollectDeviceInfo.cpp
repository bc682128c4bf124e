/*
 * Builds one line of text with the hardware model in place of %@. When the system gives no model,
 * the text ends after "Model: ".
 */
#include "app/runtime/davoCollectDeviceInfo.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/UIDeviceMachine.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoCollectDeviceInfo);

ScriptValue davoCollectDeviceInfo::handleWithArguments(const ScriptArguments& arguments) {
    return VAVIVE::jsValueWithNSString(
        DAVOLogManager::logMessage("Model: %@", {UIDeviceMachine::machine(UIDevice::currentDevice())}));
}
