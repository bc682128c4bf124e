#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoGetElementLayout", id): {x, y, width, height} of the area the element draws in;
// all 0 without an element.
class davoGetElementLayout : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
