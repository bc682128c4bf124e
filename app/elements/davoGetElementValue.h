#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoGetElementValue", id): the element's value (normally text, null for none), or its
// Boolean value; undefined for elements without a value.
class davoGetElementValue : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
