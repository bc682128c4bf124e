#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementFontSize", id, points): the size of the element's font; true, false when
// it has none.
class davoSetElementFontSize : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
