#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementOnClickFontColor", id, 0xRRGGBB, alpha): the text colour while pressed;
// true, undefined for elements without one.
class davoSetElementOnClickFontColor : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
