/*
 * Passes text to the shared file cache and answers with the cache's own result, so false may come
 * from there or from missing arguments.
 */
#include "app/runtime/davoWriteFile.h"

#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoWriteFile);

ScriptValue davoWriteFile::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3, "davoWriteFile")) return VAVIVE::jsFalse();
    std::string path = VAVIVE::NSStringWithJSValue(arguments[1]);
    std::string text = VAVIVE::NSStringWithJSValue(arguments[2]);
    // The text goes first and the path second, the reverse of the script's order; both are
    // strings, so a swap would still compile.
    return VAVIVE::jsValueWithBool(DAVOFileCache::sharedCache().setData(text, path));
}
