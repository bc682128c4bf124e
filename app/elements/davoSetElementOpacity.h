#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementOpacity", id, opacity): the alpha of the element's view; true.
class davoSetElementOpacity : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
