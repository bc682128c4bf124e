#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoFirebasePublishEvent", eventName, userID): an event with the user id number,
// sent only for a name that is not empty and a number that is not 0. Answers null.
class davoFirebasePublishEvent : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
