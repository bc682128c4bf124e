#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoCalculateHeightForTextView", text, width, fontSize, bold): the height the text needs in the
// app font, in whole points.
class davoCalculateHeightForTextView : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
