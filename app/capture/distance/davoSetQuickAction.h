#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoSetQuickAction", "startGPS" | "stopGPS"): makes the matching GPS item the app's
// only dynamic home-screen quick action ("Track distance" or "Stop GPS"). Any other name
// changes nothing and answers false.
class davoSetQuickAction : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
