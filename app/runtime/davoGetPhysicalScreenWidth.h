#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGetPhysicalScreenWidth"): the main screen's width in points, as it is turned now.
class davoGetPhysicalScreenWidth : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
