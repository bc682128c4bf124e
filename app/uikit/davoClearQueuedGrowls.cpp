/*
 * Posts the notification without looking for an observer, so the script's true means only that the
 * request was posted.
 */
#include "app/uikit/davoClearQueuedGrowls.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSNotificationCenter.h"

TALLYVANE_REGISTER_CLASS(davoClearQueuedGrowls);

ScriptValue davoClearQueuedGrowls::handleWithArguments(const ScriptArguments&) {
    NSNotificationCenter::defaultCenter().postNotificationName("ClearQueuedGrowls");
    return VAVIVE::jsTrue();
}
