#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementFocus", id): gives the element the keyboard focus; true, false for an
// element that takes no keyboard.
class davoSetElementFocus : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
