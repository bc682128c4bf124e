#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoRequestReviewPrompt"): asks the system for the App Store review prompt; true.
class davoRequestReviewPrompt : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
