#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoClearQueuedGrowls"): posts "ClearQueuedGrowls", which the growl command hears
// once it exists; always true. Arguments are ignored.
class davoClearQueuedGrowls : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
