#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoKeyChainGetPassword", keyChainID): the password text ("" when none).
class davoKeyChainGetPassword : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
