/*
 * Tells the script whether a data file exists. Too few arguments give undefined rather than false,
 * so a faulty call can be told from a missing file.
 */
#include "app/runtime/davoFileExists.h"

#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoFileExists);

ScriptValue davoFileExists::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoFileExists")) return VAVIVE::jsUndefined();
    // The cache is asked about the resolved path, not the script's own text.
    std::string path =
        DAVOFileOperations::getCurrentFilePathForFile(VAVIVE::NSStringWithJSValue(arguments[1]));
    return VAVIVE::jsValueWithBool(DAVOFileCache::sharedCache().doesKeyExist(path));
}
