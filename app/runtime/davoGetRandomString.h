#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGetRandomString"): 32 Base64 characters from 24 random bytes; a token, not a secret.
class davoGetRandomString : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
