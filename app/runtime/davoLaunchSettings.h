#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoLaunchSettings"): opens the app's page in the system Settings; true when it was opened.
class davoLaunchSettings : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
