#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementBorderRadius", id, radius): rounds the corners; true, undefined for
// elements without a border.
class davoSetElementBorderRadius : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
