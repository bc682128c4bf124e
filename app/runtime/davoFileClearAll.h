#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoFileClearAll"): empties the documents folder, keeping the new storage
// ("LumoDB"), and drops every cached text, unsaved ones included.
class davoFileClearAll : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
