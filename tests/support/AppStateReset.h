#pragma once

// Puts every process-wide platform service a launched app touches back to its first state,
// so that each test launches the app as a fresh process would.
class AppStateReset {
public:
    static void resetForLaunch();
};
