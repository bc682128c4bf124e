#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoFirebaseSendView", screenName): a "screen_view" event.
class davoFirebaseSendView : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
