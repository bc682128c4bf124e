#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementPlaceholderText", id, text): the hint of an empty text element; true.
class davoSetElementPlaceholderText : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
