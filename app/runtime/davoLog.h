#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoLog", level, message, parametersJSON, tagsJSON, "insecure"?): one synced line.
class davoLog : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
