#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementCapitalization", id, 0 | 1 | 2): none, words or sentences; true when
// applied.
class davoSetElementCapitalization : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
