#include "platform/foundation/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

namespace {
ProcessExit::Handler& handler() {
    static ProcessExit::Handler h;
    return h;
}
}  // namespace

void ProcessExit::exit(int status) {
    if (handler()) {
        handler()(status);
        return;
    }
    std::fflush(nullptr);
    // No static destructors: engine threads may still be running.
    std::_Exit(status);
}

void ProcessExit::setHandler(Handler h) {
    handler() = std::move(h);
}
