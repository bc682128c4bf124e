#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoPusherManagerBridge", subCommand, ...): the scripts' realtime channel: "connect"
// (success fn, already-connected fn, auth endpoint), "subscribe" (success fn, error fn, channel),
// "bind" (event, fn), "disconnect", "unsubscribe" (channel), "isSubscribedToChannel" (channel).
// Answers the operation's Boolean; false for a name it does not know or missing arguments.
class davoPusherManagerBridge : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
