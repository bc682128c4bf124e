#pragma once

#include "app/elements/DAVOTableCommand.h"

// davoCall("davoTableGetScrollOffset", table): the vertical scroll offset (0 without a table),
// undefined with too few items.
class davoTableGetScrollOffset : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
