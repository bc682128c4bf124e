#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoAskWriteContactPermission", callback): the same as reading: the system has one contacts
// permission.
class davoAskWriteContactPermission : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
