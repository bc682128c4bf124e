/*
 * Resolves the queue afresh on each call; a null locator, a ServiceLocatorError and a null result
 * all end in one log line and false.
 */
#include "app/uikit/davoClearQueuedSnackbars.h"

#include <memory>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ServiceLocator.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/SnackbarQueue.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoClearQueuedSnackbars);

ScriptValue davoClearQueuedSnackbars::handleWithArguments(const ScriptArguments&) {
    std::shared_ptr<SnackbarQueue> queue;
    // The caught error leaves the queue null, so the check below handles it too.
    try {
        if (serviceLocator) queue = serviceLocator->resolve<SnackbarQueue>();
    } catch (const ServiceLocatorError&) {
    }
    if (!queue) {
        DAVOLogManager::logInfo("Not clearing snackbar queue since we don't have a valid SnackbarQueue");
        return VAVIVE::jsFalse();
    }
    queue->clear();
    return VAVIVE::jsTrue();
}
