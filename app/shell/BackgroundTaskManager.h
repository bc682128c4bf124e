#pragma once

// The app shell's door to background tasks at launch.
class BackgroundTaskManager {
public:
    // Registers the new app's background-task launch handlers with the system.
    static void setup();
};
