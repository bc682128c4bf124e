#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementBackgroundGradient", id, direction, start colour, end colour, start alpha,
// end alpha): a gradient background ("left_right", else top to bottom); true when drawn.
class davoSetElementBackgroundGradient : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
