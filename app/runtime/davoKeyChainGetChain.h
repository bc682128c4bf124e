#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoKeyChainGetChain", storeName, username): the identifier of the item, made on first request.
class davoKeyChainGetChain : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
