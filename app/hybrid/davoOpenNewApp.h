#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoOpenNewApp", link or null, settings, bootSplash): opens the new app, or hands a
// running one the link; true. Without all three arguments nothing starts and the answer is false.
class davoOpenNewApp : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
