#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementLayout", id, x, y, width, height): places the element; undefined. A
// value that is not a number, or that is infinite in single precision, leaves it where it is:
// an infinite frame cannot be laid out.
class davoSetElementLayout : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
