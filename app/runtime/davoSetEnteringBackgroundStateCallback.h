#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoSetEnteringBackgroundStateCallback", fn): fn runs when the app enters the background.
class davoSetEnteringBackgroundStateCallback : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
