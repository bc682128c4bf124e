/*
 * Declares a command with a constant answer, which needs no setup before it is called.
 */
#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoIsHandlingOldAppDeeplink"): false, always.
class davoIsHandlingOldAppDeeplink : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
