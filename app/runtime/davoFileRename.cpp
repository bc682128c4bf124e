/*
 * Moves a data file through the shared file cache and answers with the cache's result. The log
 * line is written before the attempt, so it also appears for a rename that fails and is no proof
 * of success.
 */
#include "app/runtime/davoFileRename.h"

#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoFileRename);

ScriptValue davoFileRename::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3, "davoFileRename")) return VAVIVE::jsFalse();
    std::string oldPath = VAVIVE::NSStringWithJSValue(arguments[1]);
    std::string newPath = VAVIVE::NSStringWithJSValue(arguments[2]);
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("Renaming file %@ to %@", {oldPath, newPath}));
    return VAVIVE::jsValueWithBool(DAVOFileCache::sharedCache().renameKey(oldPath, newPath));
}
