#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementTextOverflow", id, "clip" | "ellipsis" | "wrap"); true when applied.
class davoSetElementTextOverflow : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
