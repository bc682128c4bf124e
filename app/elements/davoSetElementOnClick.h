#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementOnClick", id, function): what a click on the element calls; true.
class davoSetElementOnClick : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
