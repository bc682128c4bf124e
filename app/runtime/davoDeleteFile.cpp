/*
 * Removes the file through the shared file cache rather than directly on disk, which lets the
 * cache drop its text too; the cache's result is the script's answer.
 */
#include "app/runtime/davoDeleteFile.h"

#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoDeleteFile);

ScriptValue davoDeleteFile::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoDeleteFile")) return VAVIVE::jsFalse();
    return VAVIVE::jsValueWithBool(
        DAVOFileCache::sharedCache().removeKey(VAVIVE::NSStringWithJSValue(arguments[1])));
}
