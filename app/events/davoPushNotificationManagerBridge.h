#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoPushNotificationManagerBridge", subCommand, argument): the scripts' notification
// operations on the shared PushNotificationManager. The argument must be present for every
// sub-command. Answers a Boolean, or the channel identifier's text for "getChannelID"; false
// for a name it does not know or missing arguments.
class davoPushNotificationManagerBridge : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
