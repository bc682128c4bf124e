#pragma once

#include <string>
#include <vector>

// A step of this test program run in a process of its own, started afresh as the system starts
// one: the disabled test "Suite.DISABLED_Step", which learns what it needs from the extra
// environment entries ("NAME=value"). A fork of this process instead could inherit a lock that
// one of its threads (a background queue's worker, the sanitizer's allocator) held at that
// moment, and hang.
class TestStep {
public:
    struct Result {
        bool ran = false;  // the step started (a filter that matches nothing passes too)
        int status = -1;   // its exit status; -1 when it did not exit normally
        int signal = 0;    // the signal that ended it, if one did
    };

    static Result run(const std::string& suite, const std::string& step,
                      std::vector<std::string> extraEnvironment = {});
};
