#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementOnBlur", id, function): what the element calls when it loses the focus;
// true.
class davoSetElementOnBlur : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
