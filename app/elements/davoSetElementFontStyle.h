#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementFontStyle", id, "regular" | "bold" | "italic"); "light" is a weight
// (davoSetElementFontWeight) and answers false. True when applied.
class davoSetElementFontStyle : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
