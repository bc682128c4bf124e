#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoFirebaseSetUserID", userID): the analytics user id.
class davoFirebaseSetUserID : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
