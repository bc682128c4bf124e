#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGalleryGetAuthorizationStatus"): the photo library's access as "notdetermined",
// "denied" (also for restricted or any other state) or "authorized". Shows no prompt.
class davoGalleryGetAuthorizationStatus : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
