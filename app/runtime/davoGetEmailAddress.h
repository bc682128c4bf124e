#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGetEmailAddress"): always the empty text.
class davoGetEmailAddress : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
