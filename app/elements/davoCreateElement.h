#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoCreateElement", parent id, type, subtype?): makes an element and places it
// inside the parent (a container, or any element's view); answers the new identifier, also when
// there is no parent, or null when the type makes nothing.
class davoCreateElement : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
