/*
 * Stops a debug build, naming the calling function, when a UI call runs off the main run loop's
 * thread.
 */
#include "platform/uikit/UIKitThread.h"

#ifdef TALLYVANE_DEBUG
#include <string>

#include "platform/foundation/ProgramFault.h"
#include "platform/foundation/RunLoop.h"

void UIKitAssertMainThread(const char* function) {
    if (RunLoop::main().isMainThread()) return;
    ProgramFault::stop(std::string("UI layer called off the main thread: ") + function);
}
#endif
