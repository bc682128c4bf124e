#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoFirebaseSendSignIn", eventName, method): a sign-in event.
class davoFirebaseSendSignIn : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
