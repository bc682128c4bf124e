#pragma once

#include "app/elements/DAVOTableCommand.h"

// davoCall("davoTableDeleteRow", table, section, row): deletes one row, which the count functions
// no longer answer; true, false with too few items.
class davoTableDeleteRow : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
