#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoKeyChainGetUsername", keyChainID): the item's username.
class davoKeyChainGetUsername : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
