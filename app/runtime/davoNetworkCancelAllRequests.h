/*
 * The script command that cancels pending network requests without naming any of them.
 */
#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoNetworkCancelAllRequests"): cancels every pending request.
class davoNetworkCancelAllRequests : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
