#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementPadding", id, top, right, bottom, left): inner margins; true.
class davoSetElementPadding : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
