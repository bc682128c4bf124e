#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementMaxLines", id, lines): the most lines of text shown; undefined.
class davoSetElementMaxLines : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
