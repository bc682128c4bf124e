#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoDownloadManagerBridge", "setDownloadCallback", fn) or
// davoCall("davoDownloadManagerBridge", "onDownloadComplete", messageJSON).
class davoDownloadManagerBridge : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
