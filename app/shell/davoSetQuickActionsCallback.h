#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoSetQuickActionsCallback", fn): fn runs with "Capturely", "ManuallyCreate",
// "StartGPS" or "StopGPS" when the user picks a home-screen quick action.
class davoSetQuickActionsCallback : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
