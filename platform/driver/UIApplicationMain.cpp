#include "platform/driver/UIApplicationMain.h"

#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplication.h"

int UIApplicationMain(int, char**, const std::string&, const std::string& delegateClassName) {
    RunLoop::main().adoptCurrentThread();
    // What didFinishLaunching answers does not end the app, as on the platform; a delegate class
    // that cannot be made (the launch logged why) does.
    AppDriver::launch(delegateClassName);
    if (!UIApplication::sharedApplication().delegate()) return 1;
    RunLoop::main().run();
    return 0;
}
