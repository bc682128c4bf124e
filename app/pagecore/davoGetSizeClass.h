#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGetSizeClass", "horizontal"): "compact", "regular" or "unknown", from the root page.
class davoGetSizeClass : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
