#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoCollectDeviceInfo"): "Model: " and the hardware model identifier.
class davoCollectDeviceInfo : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
