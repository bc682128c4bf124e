#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoAppleIdentityManagerBridge", "setRedirectCallback", callback): the function
// that receives the result of every Sign in with Apple redirect; anything but a function
// unregisters it.
class davoAppleIdentityManagerBridge : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
