// The sanitizers' default options, built into every program of the sanitizer builds so that the
// tests, the fuzz targets and the app all run alike however they are started. Options in the
// environment (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS, TSAN_OPTIONS) still win.
#include <cstdlib>

extern "C" {
#if defined(TALLYVANE_TSAN_SUPPRESSIONS)
// Races and lock orders inside libraries built without the sanitizer, named in tests/tsan.supp;
// the first report of ours stops the program.
const char* __tsan_default_options() {
    return "suppressions=" TALLYVANE_TSAN_SUPPRESSIONS ":halt_on_error=1:second_deadlock_stack=1";
}

// The script engine's concurrent collector scans a script thread's stack from threads of its
// own: it stops the script thread with a signal and waits for its handler to answer. The
// sanitizer runs a signal's handler only once the thread it is sent to reaches a point it
// watches, and there the collector's helper waited for an answer that never came, and every
// thread of the program with it (at the first such stop, in most runs of the longest script
// test). A collection on the script's own thread scans that thread's stack itself and sends no
// signal. Set before the engine reads its options, as from the environment, which still wins.
namespace {
[[maybe_unused]] const bool collectorOnTheScriptThread = [] {
    setenv("JSC_useConcurrentGC", "false", 0);
    return true;
}();
}  // namespace
#else
// Fake stacks for use-after-return stay off: the script engine's collector scans the real
// machine stack for its roots. Allocation stacks are kept 8 frames deep: the engine's own leaks
// are excused by the engine's frames in them (tests/lsan.supp), and a deeper stack would reach
// back through the engine from our code that scripts call and excuse its leaks too.
const char* __asan_default_options() {
    return "detect_stack_use_after_return=0:detect_leaks=1:malloc_context_size=8";
}
// The few leaks of the script engine and font configuration, named in tests/lsan.supp.
const char* __lsan_default_options() {
    return "suppressions=" TALLYVANE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
#endif
}
