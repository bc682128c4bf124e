#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoElementClick", id): a click as the user would make it; whether one was made.
class davoElementClick : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
