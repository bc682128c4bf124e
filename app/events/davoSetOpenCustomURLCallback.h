#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoSetOpenCustomURLCallback", fn): fn receives the JSON text of the paths of the
// files shared into the app when the share extension opens it. Answers nothing.
class davoSetOpenCustomURLCallback : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
