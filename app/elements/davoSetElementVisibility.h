#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementVisibility", id, visible): shows or hides the element; true.
class davoSetElementVisibility : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
