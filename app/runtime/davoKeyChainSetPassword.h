#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoKeyChainSetPassword", keyChainID, password): true once stored.
class davoKeyChainSetPassword : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
