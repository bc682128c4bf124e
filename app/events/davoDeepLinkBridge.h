#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoDeepLinkBridge", subCommand, fn): stores fn as the link router's function for
// that sub-command ("setChatUniversalLinkCallback", ...), or, for "openCallbackURL", opens
// the scan integration's return URL. Answers true, also for a name it does not know (logged).
class davoDeepLinkBridge : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
