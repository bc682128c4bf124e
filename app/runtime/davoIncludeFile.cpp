/*
 * Runs another script file through the shared DAVO instance and passes the result straight back.
 */
#include "app/runtime/davoIncludeFile.h"

#include "app/runtime/DAVO.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoIncludeFile);

ScriptValue davoIncludeFile::handleWithArguments(const ScriptArguments& arguments) {
    // Too few arguments answer a default-made value, not the false that many other commands give.
    if (!hasEnoughArguments(arguments, 2, "davoIncludeFile")) return {};
    return DAVO::instance().loadScriptAtPath(arguments[1].toString());
}
