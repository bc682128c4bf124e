#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementBorder", id, width, 0xRRGGBB): an opaque border; true, false for elements
// without one.
class davoSetElementBorder : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
