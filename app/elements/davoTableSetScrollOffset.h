#pragma once

#include "app/elements/DAVOTableCommand.h"

// davoCall("davoTableSetScrollOffset", table, offset): scrolls to that vertical offset, a negative one
// to the top; true, false with too few items.
class davoTableSetScrollOffset : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
