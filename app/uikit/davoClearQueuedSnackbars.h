#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoClearQueuedSnackbars"): dismisses the snackbar on screen and drops the waiting
// ones; true, or false when there is no snackbar queue. Arguments are ignored.
class davoClearQueuedSnackbars : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
