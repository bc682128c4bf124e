#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementAutocorrect", id, on): whether the keyboard corrects the element's text;
// true, false for elements without a keyboard.
class davoSetElementAutocorrect : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
