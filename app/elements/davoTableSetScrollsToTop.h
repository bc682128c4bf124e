#pragma once

#include "app/elements/DAVOTableCommand.h"

// davoCall("davoTableSetScrollsToTop", table, on): whether tapping the status bar scrolls the table
// to the top; true, false with too few items.
class davoTableSetScrollsToTop : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
