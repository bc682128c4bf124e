#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementEnabled", id, enabled): turns the element on or off; true, false when it
// cannot be turned off.
class davoSetElementEnabled : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
