#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoNetworkCancelRequest", requestNumber): cancels that pending request.
class davoNetworkCancelRequest : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
