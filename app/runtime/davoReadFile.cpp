/*
 * Reads a file's text through the shared file cache and returns it as a script string. A failed
 * read is reported as a log alert and gives null; too few arguments give null before the cache is
 * asked.
 */
#include "app/runtime/davoReadFile.h"

#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoReadFile);

ScriptValue davoReadFile::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoReadFile")) return VAVIVE::jsNull();
    std::string path = VAVIVE::NSStringWithJSValue(arguments[1]);
    if (auto text = DAVOFileCache::sharedCache().dataForKey(path))
        return VAVIVE::jsValueWithNSString(Value(*text));
    // The alert names the path DAVOFileOperations works out, not the one the script passed.
    DAVOLogManager::logAlert(DAVOLogManager::logMessage("davoReadFile could not read the file %@.",
                                                        {DAVOFileOperations::DAVOPathForDataFile(path)}));
    return VAVIVE::jsNull();
}
