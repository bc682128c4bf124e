/*
 * Clears everything through the shared file cache and answers true in every case, as no result is
 * read.
 */
#include "app/runtime/davoFileClearAll.h"

#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoFileClearAll);

ScriptValue davoFileClearAll::handleWithArguments(const ScriptArguments&) {
    DAVOFileCache::sharedCache().removeAllKeys();
    return VAVIVE::jsTrue();
}
