/*
 * Prepares what the application needs before its main loop starts, then enters the loop with a
 * delegate chosen by class name. The bundle values and the service registry are set first, so the
 * delegate's launch code can already use them.
 */
#include "app/shell/TallyvaneMain.h"

#include "app/runtime/ServiceLocator.h"
#include "app/uikit/SnackbarQueue.h"
#include "platform/driver/UIApplicationMain.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/OperationQueue.h"
#include "platform/foundation/ProgramFault.h"

void TallyvaneMain::carryBuildInfo() {
    NSBundle& bundle = NSBundle::mainBundle();
    for (auto [key, value] : {std::pair{"CFBundleDisplayName", TALLYVANE_DISPLAY_NAME},
                              std::pair{"NSContactsUsageDescription", TALLYVANE_CONTACTS_USAGE},
                              std::pair{"NSCameraUsageDescription", TALLYVANE_CAMERA_USAGE},
                              std::pair{"NSLocationWhenInUseUsageDescription", TALLYVANE_LOCATION_USAGE},
                              std::pair{"NSPhotoLibraryUsageDescription", TALLYVANE_PHOTOS_USAGE}}) {
        // A value already in the bundle wins; the build's text fills in only where the entry is
        // missing or empty.
        if (bundle.stringForInfoDictionaryKey(key, "").empty()) bundle.setInfoValue(key, value);
    }
}

std::string TallyvaneMain::prepare() {
    carryBuildInfo();
    serviceLocator = std::make_shared<ServiceLocator>();
    std::shared_ptr<SnackbarQueue> snackbarQueue;
    try {
        snackbarQueue = std::make_shared<SnackbarQueue>(OperationQueue::mainQueue());
    } catch (const SnackbarQueue::SnackbarQueueError& error) {
        // The main operation queue is serial; anything else is a broken build.
        ProgramFault::stop(std::string("Unable to create the snackbar queue: ") + error.what());
    }
    // Registered before the delegate exists, so launch code can look the queue up.
    serviceLocator->registerService(snackbarQueue);
    // Linking in a class registered as "TestingAppDelegate" is enough to replace the normal
    // delegate; no flag is read.
    return ClassRegistry::shared().hasClass("TestingAppDelegate") ? "TestingAppDelegate"
                                                                  : "TallyvaneAppDelegate";
}

int TallyvaneMain::main(int argc, char** argv) {
    std::string delegateClassName = prepare();
    UIApplicationMain(argc, argv, "", delegateClassName);
    return 0;
}
