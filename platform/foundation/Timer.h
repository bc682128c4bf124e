#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/foundation/RunLoop.h"

// A timer on the main run loop. The run loop holds a scheduled timer, and with it its block
// and whatever the block holds, until the timer is invalidated or, when it does not repeat,
// has fired. Blocks run on the main thread; invalidate() may be called from any thread,
// also from inside the block.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Block = std::function<void(Timer& timer)>;

    static std::shared_ptr<Timer> scheduledTimerWithTimeInterval(double interval, bool repeats, Block block);

    void invalidate();
    bool isValid() const { return valid_.load(); }
    double timeInterval() const { return interval_; }
    bool repeats() const { return repeats_; }

    Timer(double interval, bool repeats, Block block);

private:
    void fired();

    const double interval_;
    const bool repeats_;
    std::atomic<bool> valid_{true};
    std::mutex mutex_;
    Block block_;
    RunLoop::TimerID id_ = 0;
};
