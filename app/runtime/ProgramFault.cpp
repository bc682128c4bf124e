/*
 * Sends a fault message to the alert log and stderr; stop() aborts only after report() has flushed
 * the text.
 */
#include "app/runtime/ProgramFault.h"

#include <cstdio>
#include <cstdlib>

#include "app/runtime/DAVOLogManager.h"

void ProgramFault::stop(const std::string& message) {
    report("Fatal error: " + message);
    std::abort();
}

void ProgramFault::report(const std::string& message) {
    DAVOLogManager::logAlert(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
}
