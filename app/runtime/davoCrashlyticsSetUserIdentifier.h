#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoCrashlyticsSetUserIdentifier", userID): the user id of crash records and crash reports.
class davoCrashlyticsSetUserIdentifier : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
