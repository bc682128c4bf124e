#pragma once

#include "app/elements/DAVOTableCommand.h"

// davoCall("davoTableUpdateRow", table, section, row[, animated]): reloads one row; the flag counts
// only as the one item after the row. True, false with too few items.
class davoTableUpdateRow : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
