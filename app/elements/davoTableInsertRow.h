#pragma once

#include "app/elements/DAVOTableCommand.h"

// davoCall("davoTableInsertRow", table, section, row): inserts one row, which the count functions
// already answer; true, false with too few items.
class davoTableInsertRow : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
