#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoReadFile", path): the text of a data file, or of the resource of that name
// when the documents folder has none; null when neither reads.
class davoReadFile : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
