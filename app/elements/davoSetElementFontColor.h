#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementFontColor", id, 0xRRGGBB, alpha): the colour of the element's text; true,
// also when it has no text colour (nothing changes).
class davoSetElementFontColor : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
