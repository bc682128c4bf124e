#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementOnClickBackgroundGradient", ...): as davoSetElementBackgroundGradient, for
// the pressed state; undefined.
class davoSetElementOnClickBackgroundGradient : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
