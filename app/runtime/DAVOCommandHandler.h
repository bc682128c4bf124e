#pragma once

#include "app/runtime/ScriptArguments.h"
#include "app/runtime/ScriptValue.h"
#include "platform/foundation/NSObject.h"

// Every command class: created by its name, one instance per name for the process. The
// argument list is the whole davoCall list (0 is the command name). An absent answer reads
// as undefined in the script. Main thread only.
class DAVOCommandHandler : public NSObject {
public:
    virtual ScriptValue handleWithArguments(const ScriptArguments& arguments) = 0;

protected:
    // The older commands' count check: logs "[%@] Not enough arguments (%d required, %ld
    // provided)" at info level when the list is shorter than `required` (name included).
    static bool hasEnoughArguments(const ScriptArguments& arguments, int required, const char* className);
};
