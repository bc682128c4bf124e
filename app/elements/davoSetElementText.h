#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementText", id, text): the element's text; true, false when it shows none.
class davoSetElementText : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
