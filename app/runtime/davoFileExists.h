#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoFileExists", path): whether the data file exists; a state file held in
// memory counts even before it reaches the disk. Resources are not consulted.
class davoFileExists : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
