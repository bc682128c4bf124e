/*
 * Turns a script call into a queued snackbar. The handler checks its arguments, then whether the
 * new app is booted, then whether there is a window, and only after that builds the wrapper and
 * looks up the queue. An early exit answers false and has queued nothing.
 */
#include "app/hybrid/davoShowSnackbar.h"

#include <memory>
#include <string>

#include "app/hybrid/ReactNativeManager.h"
#include "app/runtime/AppUtils.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ServiceLocator.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/SnackbarQueue.h"
#include "app/uikit/SnackbarWrapper.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoShowSnackbar);

ScriptValue davoShowSnackbar::handleWithArguments(const ScriptArguments& arguments) {
    // The message, the dismiss text and the two callbacks are read from indexes 1 to 4, so five
    // arguments are needed; index 0 is not used here.
    if (!hasEnoughArguments(arguments, 5, "davoShowSnackbar")) return VAVIVE::jsFalse();
    std::string message = arguments[1].toString();
    std::string dismissMessage = arguments[2].toString();

    if (ReactNativeManager::shared().isBooted()) {
        DAVOLogManager::logInfo("NewHub is opened. Skipping Snackbar");
        return VAVIVE::jsFalse();
    }
    if (!AppUtils::topWindow()) {
        DAVOLogManager::logInfo("Not displaying snackbar since we don't have a valid window");
        return VAVIVE::jsFalse();
    }
    auto wrapper = std::make_shared<SnackbarWrapper>(std::move(message), std::move(dismissMessage),
                                                     ScriptValue(arguments[3]), ScriptValue(arguments[4]));
    std::shared_ptr<SnackbarQueue> queue;
    try {
        // An unset locator and a ServiceLocatorError both leave the queue null, so the check below
        // handles them alike.
        if (serviceLocator) queue = serviceLocator->resolve<SnackbarQueue>();
    } catch (const ServiceLocatorError&) {
    }
    if (!queue) {
        DAVOLogManager::logInfo("Not displaying snackbar since we don't have a valid SnackbarQueue");
        return VAVIVE::jsFalse();
    }
    queue->enqueue(wrapper);
    return VAVIVE::jsTrue();
}
