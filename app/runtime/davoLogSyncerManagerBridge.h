#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoLogSyncerManagerBridge", subCommand, argument): the scripts' side of the log
// packet syncer: its callbacks, upload reports, manual sends, clearing, and the sensitive keys
// of the log.
class davoLogSyncerManagerBridge : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
