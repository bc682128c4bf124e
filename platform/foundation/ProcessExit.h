#pragma once

#include <functional>

// The one way the app ends itself. Tests install a handler and observe the exit instead.
class ProcessExit {
public:
    using Handler = std::function<void(int status)>;

    static void exit(int status);
    // Replaces the handler; an empty handler restores the real exit.
    static void setHandler(Handler handler);
};
