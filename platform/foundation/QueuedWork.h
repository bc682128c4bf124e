#pragma once

// Tasks handed to another thread to run and end, whose results are posted back to the main
// queue: a dispatch queue's block, a task of a thread's own loop (the notification centre's, the
// new app's script thread). Each counts as background work of the main run loop, and also here
// on its own, apart from what is held open for long (a connection, a transfer): the driver waits
// for an idle app until none is in flight. A task posts what it hands back before it ends, so
// the work is in sight here or on the main queue. Thread-safe.
class QueuedWork {
public:
    static void begin();
    static void end();
    static bool inFlight();

    // Held by a task for the length of a blocking wait on the network (a download's transfer):
    // like a transfer on the HTTP client's own thread, that is not work the app is busy with, so
    // the task is out of inFlight() until the wait ends. The main run loop still counts it, so
    // runUntilIdle() waits for the task to end. Only inside a task that began (a dispatch block,
    // a thread loop's task).
    class NetworkWait {
    public:
        NetworkWait();
        ~NetworkWait();
        NetworkWait(const NetworkWait&) = delete;
        NetworkWait& operator=(const NetworkWait&) = delete;
    };
};
