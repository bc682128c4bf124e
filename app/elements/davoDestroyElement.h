#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoDestroyElement", id): destroys the element (a container with its contents); true.
class davoDestroyElement : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
