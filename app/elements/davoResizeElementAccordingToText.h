#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoResizeElementAccordingToText", id): the element takes the size of its text within
// its limits; undefined, false for elements that do not size themselves.
class davoResizeElementAccordingToText : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
