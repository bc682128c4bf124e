#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoShowSnackbar", message, dismissText, successCallback, failureCallback): queues a
// snackbar behind those already asked for; true once queued. False, with nothing queued, while
// the new app is open, without a window, without the snackbar queue, or when arguments are
// missing. The callbacks are called later by the snackbar, never by this command.
class davoShowSnackbar : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
