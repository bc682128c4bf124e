#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementOnDonePress", id, function): what the keyboard's Done key calls; true.
class davoSetElementOnDonePress : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
