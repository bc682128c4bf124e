#pragma once

#include "app/elements/DAVOTableCommand.h"

// davoCall("davoTableCreateElementInRowType", table, rowType, elementType): adds the element
// type to the row type's template; its position there (0 without a table), false with too few items.
class davoTableCreateElementInRowType : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
