#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementFontWeight", id, "regular" | "light"); true when applied.
class davoSetElementFontWeight : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
