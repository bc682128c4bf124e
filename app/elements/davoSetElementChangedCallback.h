#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementChangedCallback", id, function): what a change of the element's content
// calls; true, null for elements that do not report changes.
class davoSetElementChangedCallback : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
