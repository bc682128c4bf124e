#pragma once

#include "app/elements/DAVOTableCommand.h"

// davoCall("davoTableGetVisibleCells", table): the JSON text of the rows shown, each with
// "rowIndex", "sectionIndex" and "elementIDs"; null without a table, undefined with too few items.
class davoTableGetVisibleCells : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
