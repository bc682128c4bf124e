#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementBackgroundColor", id, 0xRRGGBB, alpha): the element's background; true,
// also when it has none of its own (nothing changes).
class davoSetElementBackgroundColor : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
