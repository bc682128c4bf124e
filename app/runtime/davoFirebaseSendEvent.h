#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoFirebaseSendEvent", eventName, category, action[, label[, value]]): an event
// with category, action, the label when given, and the value (-1 when not given).
class davoFirebaseSendEvent : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
