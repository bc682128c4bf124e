#pragma once

#include "app/elements/DAVOTableCommand.h"

// davoCall("davoTableSetSeparatorAttributes", table, height, 0xRRGGBB, alpha, leftInset): the
// separator line of cells made from now on; true, false with too few items.
class davoTableSetSeparatorAttributes : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
