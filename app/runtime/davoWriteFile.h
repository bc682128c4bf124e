#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoWriteFile", path, text): writes a data file; the five state files are kept
// in memory until the app goes to the background.
class davoWriteFile : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
