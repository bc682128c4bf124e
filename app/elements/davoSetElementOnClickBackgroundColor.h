#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementOnClickBackgroundColor", id, 0xRRGGBB, alpha): the background while
// pressed; undefined.
class davoSetElementOnClickBackgroundColor : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
