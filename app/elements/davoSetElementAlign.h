#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementAlign", id, "left|top"): applies each part in turn; the first unknown
// part stops the rest (the parts before it stay applied). Undefined; null for elements that do
// not align.
class davoSetElementAlign : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
