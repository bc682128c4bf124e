#pragma once

#include <string>
#include <vector>

// What the test module "ProbeModule" (tests/support/RCTProbeModule.cpp) saw: lines recorded by
// a new-app bundle, whether each came on the JS thread, and the last-listener notices.
struct ProbeLog {
    static void record(const std::string& line, bool onJSThread);
    static std::vector<std::string> lines();
    static bool has(const std::string& line);
    static bool allOnJSThread();
    static int stopObservingCalls();
    static void countStopObserving();
    static void reset();
};
