#include "app/runtime/davoAppendStringToFile.h"

#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoAppendStringToFile);

ScriptValue davoAppendStringToFile::handleWithArguments(const ScriptArguments& arguments) {
    // No count line here (the scripts never had one); without a path and a text nothing is appended.
    if (arguments.size() < 3) return VAVIVE::jsFalse();
    std::string path = VAVIVE::NSStringWithJSValue(arguments[1]);
    std::string text = VAVIVE::NSStringWithJSValue(arguments[2]);
    return VAVIVE::jsValueWithBool(DAVOFileCache::sharedCache().appendToKey(path, text));
}
