#include "app/shell/TallyvaneMain.h"

#include "app/runtime/ServiceLocator.h"
#include "app/uikit/SnackbarQueue.h"
#include "platform/driver/UIApplicationMain.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/OperationQueue.h"
#include "platform/foundation/ProgramFault.h"

std::string TallyvaneMain::prepare() {
    serviceLocator = std::make_shared<ServiceLocator>();
    std::shared_ptr<SnackbarQueue> snackbarQueue;
    try {
        snackbarQueue = std::make_shared<SnackbarQueue>(OperationQueue::mainQueue());
    } catch (const SnackbarQueue::SnackbarQueueError& error) {
        // The main operation queue is serial; anything else is a broken build.
        ProgramFault::stop(std::string("Unable to create the snackbar queue: ") + error.what());
    }
    serviceLocator->registerService(snackbarQueue);
    return ClassRegistry::shared().hasClass("TestingAppDelegate") ? "TestingAppDelegate"
                                                                  : "TallyvaneAppDelegate";
}

int TallyvaneMain::main(int argc, char** argv) {
    std::string delegateClassName = prepare();
    UIApplicationMain(argc, argv, "", delegateClassName);
    return 0;
}
