#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoLaunchShareActivity", descriptionJSON, success, failure): the system share
// sheet with the message, the link and optionally a JPEG of an image file. A completed share
// calls the success callback stored at that time; a cancel calls nothing. On a tablet without a
// page to anchor the popover the failure callback is called and nothing shows.
class davoLaunchShareActivity : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

    const ScriptValue& successCallback() const { return successCallback_; }
    const ScriptValue& failureCallback() const { return failureCallback_; }

private:
    ScriptValue successCallback_;
    ScriptValue failureCallback_;
};
