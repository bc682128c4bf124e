#include "platform/foundation/Timer.h"

#include <algorithm>

namespace {
// As on the platform: a non-positive interval becomes the smallest one.
constexpr double kMinimumInterval = 0.0001;
}  // namespace

Timer::Timer(double interval, bool repeats, Block block)
    : interval_(std::max(interval, kMinimumInterval)), repeats_(repeats), block_(std::move(block)) {}

std::shared_ptr<Timer> Timer::scheduledTimerWithTimeInterval(double interval, bool repeats, Block block) {
    auto timer = std::make_shared<Timer>(interval, repeats, std::move(block));
    std::lock_guard lock(timer->mutex_);
    timer->id_ = RunLoop::main().scheduleTimer(timer->interval_, repeats, [timer] { timer->fired(); });
    return timer;
}

void Timer::fired() {
    if (!valid_.load()) return;
    Block block;
    {
        std::lock_guard lock(mutex_);
        block = block_;  // a copy, so that invalidating from inside the block is safe
    }
    if (block) block(*this);
    if (!repeats_) invalidate();
}

void Timer::invalidate() {
    Block released;
    RunLoop::TimerID id;
    {
        std::lock_guard lock(mutex_);
        valid_.store(false);
        released = std::move(block_);
        block_ = nullptr;
        id = id_;
        id_ = 0;
    }
    if (id) RunLoop::main().cancel(id);
}
