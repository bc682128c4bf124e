/*
 * Routes a script command by the header's "commandName" and hands the whole parcel of
 * "setTitleModel" to the shared ViewManager. A missing or non-string name and an unknown command
 * are logged and answered false, and the ViewManager is left alone.
 */
#include "app/shell/davoViewManagerBridge.h"

#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoViewManagerBridge);

ScriptValue davoViewManagerBridge::handle(const Value& header, const Value& parcel) {
    const Value* commandName = header.find("commandName");
    if (!commandName || !commandName->isString()) {
        DAVOLogManager::logInfo("Unable to read `commandName` from the command header");
        return VAVIVE::jsFalse();
    }
    if (commandName->asString() == "setTitleModel") {
        ViewManager::sharedInstance().setTitleModel(parcel);
        return VAVIVE::jsTrue();
    }
    DAVOLogManager::logInfo("Unable to handle command `" + commandName->asString() + "`");
    return VAVIVE::jsFalse();
}
