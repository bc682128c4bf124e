#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementValue", id, value): a Boolean, number or text value (anything else is
// none); true when the element took it, false otherwise.
class davoSetElementValue : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
