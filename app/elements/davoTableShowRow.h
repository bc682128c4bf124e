#pragma once

#include "app/elements/DAVOTableCommand.h"

// davoCall("davoTableShowRow", table, section, row, animated): scrolls the row to the top; true
// (also for a row the table does not have), false with too few items.
class davoTableShowRow : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
