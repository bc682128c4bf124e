#include "app/runtime/davoGetDeviceModel.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/DeviceModelLookup.h"

TALLYVANE_REGISTER_CLASS(davoGetDeviceModel);

ScriptValue davoGetDeviceModel::handleWithArguments(const ScriptArguments& arguments) {
    // This build never targets a simulator, so the lookup always answers.
    auto model = DeviceModelLookup::currentDeviceModel();
    if (!model) return VAVIVE::jsUndefined();
    return VAVIVE::jsValueWithNSString(*model);
}
