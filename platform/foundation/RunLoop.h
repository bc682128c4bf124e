#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

// The main run loop: the one thread that runs scripts, commands and views. Work is posted
// from any thread; it runs in deadline order, then in the order it was posted.
//
// The clock is real in the app and virtual in tests: a virtual clock moves only through
// advance(), so timers fire at exact times and no test sleeps.
class RunLoop {
public:
    using Task = std::function<void()>;
    using TimerID = std::uint64_t;

    static RunLoop& main();

    // Thread-safe.
    void async(Task task);
    TimerID after(double seconds, Task task);
    TimerID scheduleTimer(double interval, bool repeats, Task task);
    // Runs the task after `seconds` if the loop still runs then: an exitWhenIdle run ends when
    // nothing but such timers is pending, and they are dropped unrun.
    TimerID afterIfRunning(double seconds, Task task);
    void cancel(TimerID id);
    // A pending timer goes to the back, as if posted now to run after `seconds`, with the task
    // it has: the same as cancelling it and posting the task again, without making it anew.
    // Answers false, doing nothing, when the timer is no longer pending.
    bool postpone(TimerID id, double seconds);

    // Seconds on this loop's monotonic clock.
    double now() const;

    // Tests: switch to a virtual clock that starts at 0 and drop everything pending.
    void useVirtualClock();
    // The calendar date: seconds since 1970-01-01 UTC. The system's, or under a virtual clock
    // the virtual epoch plus now(), so that "today" in a test moves only with advance().
    double wallDate() const;
    // Virtual clock: the calendar date at its second 0; the system's date when the virtual
    // clock was switched on, until set.
    void setVirtualEpoch(double secondsSince1970);
    bool isVirtualClock() const { return virtual_; }
    // Runs what is due now, including results that background work posts back, and waits
    // for background work still in flight.
    void runUntilIdle();
    // Virtual clock: runs everything due within the next `seconds`, in time order.
    void advance(double seconds);
    // Runs main-queue work as it comes due until the predicate holds; false when it still
    // does not after `realTimeout` seconds of real time. Tests wait for other threads with it.
    bool runUntil(const std::function<bool()>& predicate, double realTimeout);

    // The app: runs until stop(), or with exitWhenIdle until nothing is pending at all.
    void run(bool exitWhenIdle = false);
    void stop();

    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // Whether the main thread is inside one of this loop's tasks now, rather than driving the
    // loop from outside (a test's body, the program's run). Main thread only.
    bool isRunningTask() const { return taskDepth_ > 0; }
    // The thread that calls this becomes the main thread (done by main() and tests).
    void adoptCurrentThread() { mainThread_ = std::this_thread::get_id(); }

    // Background work that will post back is counted so that runUntilIdle can wait for it.
    void beginBackgroundWork();
    void endBackgroundWork();
    // Background work held by an object: counted until the last copy of the token is dropped,
    // also when the task holding it is dropped unrun.
    using WorkToken = std::shared_ptr<void>;
    WorkToken holdBackgroundWork();

    std::size_t pendingCount() const;
    // Whether a task is due now: posted to run at once, or a timer whose time has come. A timer
    // due later is not.
    bool hasWorkDue() const;

private:
    RunLoop();
    struct Entry {
        Task task;
        TimerID id;
        double interval;  // > 0 for repeating timers
        bool keepsRunning = true;
    };
    using Key = std::pair<double, std::uint64_t>;

    TimerID schedule(double interval, bool repeats, bool keepsRunning, Task task);
    bool runOneDue(double upTo);
    double realNow() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<Key, Entry> queue_;
    std::unordered_map<TimerID, Key> timers_;
    // The entries of queue_ that keep an exitWhenIdle run going.
    std::size_t keepingRunning_ = 0;
    std::uint64_t sequence_ = 0;
    TimerID nextTimer_ = 1;
    bool virtual_ = false;
    double virtualNow_ = 0;
    double virtualEpoch_ = 0;
    bool stopped_ = false;
    int backgroundWork_ = 0;
    std::thread::id mainThread_;
    std::int64_t epochNs_;
    double lastReading_ = 0;  // of the real clock, by postpone
    int taskDepth_ = 0;       // main thread only
};
