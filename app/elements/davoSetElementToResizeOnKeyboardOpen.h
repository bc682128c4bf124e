#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementToResizeOnKeyboardOpen", input, scrollable): the scroll view that makes
// room when the keyboard opens for the input; true, false when refused.
class davoSetElementToResizeOnKeyboardOpen : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
