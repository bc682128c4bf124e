#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoSetGPSFABVisibility", visible): shows or hides the main tab bar's GPS button
// when there is a main tab bar. Always true once the argument is given.
class davoSetGPSFABVisibility : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
