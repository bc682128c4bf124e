#pragma once

#include "app/elements/DAVOTableCommand.h"

// davoCall("davoTableUpdateRows", table[, animated]): reloads every row; the flag counts only as
// the one item after the table. True, false with too few items.
class davoTableUpdateRows : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
