#pragma once

// Views, controllers and the rest of the UI layer belong to the main thread. Debug builds
// stop at once when one of their mutators is called from another thread.
#ifdef TALLYVANE_DEBUG
void UIKitAssertMainThread(const char* function);
#define UIKIT_ASSERT_MAIN_THREAD() UIKitAssertMainThread(__func__)
#else
#define UIKIT_ASSERT_MAIN_THREAD() ((void)0)
#endif
