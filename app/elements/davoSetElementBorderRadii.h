#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementBorderRadii", id, top left, top right, bottom right, bottom left): rounds
// each corner apart. The scripts have always been answered false, also when the radii are applied.
class davoSetElementBorderRadii : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
