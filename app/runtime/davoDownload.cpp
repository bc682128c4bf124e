/*
 * Starts a download and keeps its manager in the handler until a later call replaces it.
 */
#include "app/runtime/davoDownload.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoDownload);

ScriptValue davoDownload::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4, "davoDownload")) return VAVIVE::jsFalse();
    // The script puts the callback before the file name and initWithURL takes it last, hence the
    // order 1, 3, 2.
    downloadManager_ = DAVODownloadManager::initWithURL(
        VAVIVE::NSStringWithJSValue(arguments[1]), VAVIVE::NSStringWithJSValue(arguments[3]), arguments[2]);
    return VAVIVE::jsTrue();
}
