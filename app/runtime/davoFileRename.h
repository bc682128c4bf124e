#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoFileRename", oldPath, newPath): moves a data file, replacing what is at the
// new path.
class davoFileRename : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
