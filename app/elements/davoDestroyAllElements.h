#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoDestroyAllElements", container id): empties the container, which stays; false
// for the identifier 0, true otherwise (also when nothing was destroyed).
class davoDestroyAllElements : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
