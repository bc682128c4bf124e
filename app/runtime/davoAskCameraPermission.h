#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoAskCameraPermission", callback): answers true; callback(granted) later, on the main queue.
class davoAskCameraPermission : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
