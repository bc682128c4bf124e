#pragma once

#include <string>

// The one way native code reports a fault of its own, never of script input: the line goes to
// standard error and, where the program has one, to the app's log (ProgramFaultLog).
class ProgramFault {
public:
    // A programming error the program cannot go on from (a subclass that forgot a hook, a nib
    // without its outlets, a page made without its delegate): "Fatal error: <message>", then
    // the program aborts.
    [[noreturn]] static void stop(const std::string& message);
    // A fault the program answers and goes past (a native function that threw into the
    // engine, an interface nothing implements).
    static void report(const std::string& message);
};
