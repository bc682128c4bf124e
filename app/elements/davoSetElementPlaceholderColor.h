#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementPlaceholderColor", id, 0xRRGGBB): the colour of that hint; true.
class davoSetElementPlaceholderColor : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
