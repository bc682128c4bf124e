#include "platform/uikit/UIKitThread.h"

#ifdef TALLYVANE_DEBUG
#include <cstdio>
#include <cstdlib>

#include "platform/foundation/RunLoop.h"

void UIKitAssertMainThread(const char* function) {
    if (RunLoop::main().isMainThread()) return;
    std::fprintf(stderr, "UI layer called off the main thread: %s\n", function);
    std::abort();
}
#endif
