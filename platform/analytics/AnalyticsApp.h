#pragma once

// Start-up of the analytics and crash-reporting SDK. Configuring with the default
// configuration (the app's bundled settings) is what turns the SDK on; it is recorded so that
// it can be read back. Thread-safe.
class AnalyticsApp {
public:
    static void configure();
    static bool isConfigured();
    // Back to not configured (tests).
    static void reset();
};
