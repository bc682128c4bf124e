#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoIsAppInstalled", url): whether some installed app opens the URL.
class davoIsAppInstalled : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
