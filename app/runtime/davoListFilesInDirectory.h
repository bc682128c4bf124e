#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoListFilesInDirectory", callback, suffix, external): calls back once per
// file of the documents folder whose name ends with the suffix, with (name, folder), then
// once with "" to mark the end; with false alone when an external folder is asked for or
// the folder cannot be listed.
class davoListFilesInDirectory : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
