#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoAskReadContactPermission", callback): answers true; callback(granted) at once when decided,
// else with the user's answer.
class davoAskReadContactPermission : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
