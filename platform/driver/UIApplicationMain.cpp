#include "platform/driver/UIApplicationMain.h"

#include "platform/driver/AppDriver.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIApplicationDelegate.h"

int UIApplicationMain(int, char**, const std::string&, const std::string& delegateClassName) {
    RunLoop::main().adoptCurrentThread();
    auto delegate =
        std::dynamic_pointer_cast<UIApplicationDelegate>(ClassRegistry::shared().create(delegateClassName));
    if (!delegate) {
        SystemLog::write("Unable to instantiate the UIApplication delegate of class " + delegateClassName);
        return 1;
    }
    AppDriver::launch(std::move(delegate));
    RunLoop::main().run();
    return 0;
}
