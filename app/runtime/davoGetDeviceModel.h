#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGetDeviceModel"): the device's model name; undefined when the device does not tell.
class davoGetDeviceModel : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
