#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementDisabledBackgroundColor", id, 0xRRGGBB, alpha): the background of the
// off state; true, false for elements that cannot be turned off.
class davoSetElementDisabledBackgroundColor : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
