#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoCloseNewApp"): closes the new app; true. No classic callback runs.
class davoCloseNewApp : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
