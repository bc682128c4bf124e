#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGoogleIdentityManagerBridge", subCommand, callback): "signIn" starts a Google
// sign-in whose outcome reaches the callback; "signOut" signs the account out.
class davoGoogleIdentityManagerBridge : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
