#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoAskStoragePermission", callback): storage needs no permission; callback(true) before
// answering true.
class davoAskStoragePermission : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
