#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementImageMode", id, "fit" | "fill"): how an image element fills its frame;
// true when applied.
class davoSetElementImageMode : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
