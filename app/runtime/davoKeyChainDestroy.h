#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoKeyChainDestroy", keyChainID): true once the password is deleted and the item forgotten.
class davoKeyChainDestroy : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
