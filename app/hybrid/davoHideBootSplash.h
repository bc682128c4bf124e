#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoHideBootSplash", fade): hides the boot splash, faded or at once; true.
class davoHideBootSplash : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
