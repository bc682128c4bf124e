#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGetPhysicalScreenHeight"): the main screen's height in points, as it is turned now.
class davoGetPhysicalScreenHeight : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
