#include "platform/foundation/ProgramFault.h"

#include <cstdio>
#include <cstdlib>

#include "platform/foundation/ProgramFaultLog.h"

void ProgramFault::stop(const std::string& message) {
    report("Fatal error: " + message);
    std::abort();
}

void ProgramFault::report(const std::string& message) {
    // Not shared(): a program without an app log is no fault, and reporting it would report again.
    if (ProgramFaultLog* log = ProgramFaultLog::sharedIfSet()) log->logFault(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
}
