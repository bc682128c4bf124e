/*
 * Runs posted tasks in order of deadline, then of posting, on the thread that drives the loop.
 * async(), after(), scheduleTimer() and afterIfRunning() all go through schedule(), which files
 * the entry in queue_, records its key under the timer's id in timers_ and wakes the driver.
 * runUntilIdle(), advance(), runUntil() and run() take entries out through runOneDue() and differ
 * in when they wait and when they return. mutex_ is not held while a task or runUntil()'s
 * predicate runs, so either may post or cancel.
 */
#include "platform/foundation/RunLoop.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace {
double systemDate() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RunLoop& RunLoop::main() {
    static RunLoop* loop = new RunLoop();  // lives for the process, like the thread it serves
    return *loop;
}

RunLoop::RunLoop() : mainThread_(std::this_thread::get_id()), epochNs_(steadyNs()) {}

double RunLoop::realNow() const {
    return static_cast<double>(steadyNs() - epochNs_) / 1e9;
}

double RunLoop::now() const {
    std::lock_guard lock(mutex_);
    return virtual_ ? virtualNow_ : realNow();
}

double RunLoop::wallDate() const {
    std::lock_guard lock(mutex_);
    return virtual_ ? virtualEpoch_ + virtualNow_ : systemDate();
}

void RunLoop::setVirtualEpoch(double secondsSince1970) {
    std::lock_guard lock(mutex_);
    virtualEpoch_ = secondsSince1970;
}

void RunLoop::async(Task task) {
    after(0, std::move(task));
}

RunLoop::TimerID RunLoop::after(double seconds, Task task) {
    return scheduleTimer(seconds, false, std::move(task));
}

RunLoop::TimerID RunLoop::scheduleTimer(double interval, bool repeats, Task task) {
    return schedule(interval, repeats, true, std::move(task));
}

RunLoop::TimerID RunLoop::afterIfRunning(double seconds, Task task) {
    return schedule(seconds, false, false, std::move(task));
}

// The key is the deadline plus a rising sequence number: two tasks posted without delay at second
// 5 get {5, 0} and {5, 1} and run in that order. A negative delay counts as none.
RunLoop::TimerID RunLoop::schedule(double interval, bool repeats, bool keepsRunning, Task task) {
    std::lock_guard lock(mutex_);
    double base = virtual_ ? virtualNow_ : realNow();
    double delay = interval > 0 ? interval : 0;
    TimerID id = nextTimer_++;
    Key key{base + delay, sequence_++};
    // A repeating timer without a positive interval is stored as one that fires once; it would
    // otherwise be due again at the same instant for ever.
    queue_.emplace(key, Entry{std::move(task), id, repeats && interval > 0 ? interval : 0, keepsRunning});
    timers_.emplace(id, key);
    if (keepsRunning) ++keepingRunning_;
    wake_.notify_all();
    return id;
}

// Tasks are always destroyed outside the lock: what they hold may post again as it goes.
void RunLoop::cancel(TimerID id) {
    // Declared before the lock, so it is destroyed after the unlock.
    Entry dropped;
    std::lock_guard lock(mutex_);
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    auto entry = queue_.find(it->second);
    if (entry != queue_.end()) {
        dropped = std::move(entry->second);
        if (dropped.keepsRunning) --keepingRunning_;
        queue_.erase(entry);
    }
    timers_.erase(it);
}

bool RunLoop::postpone(TimerID id, double seconds) {
    std::lock_guard lock(mutex_);
    auto it = timers_.find(id);
    if (it == timers_.end()) return false;
    auto entry = queue_.find(it->second);
    if (entry == queue_.end()) return false;
    // Due already and last in line: at the back already. Layout asks this at every change of a
    // view, so a deadline that an earlier reading of the monotonic clock had reached is taken
    // as due without reading the clock again.
    auto next = std::next(entry);
    bool last = next == queue_.end();
    if (seconds <= 0 && last && !virtual_ && entry->first.first <= lastReading_) return true;
    double base = virtual_ ? virtualNow_ : realNow();
    if (!virtual_) lastReading_ = base;
    // Due and behind everything else due (what follows is due later): at the back of the line
    // already, before anything posted from now on.
    if (seconds <= 0 && entry->first.first <= base && (last || next->first.first > base)) return true;
    // The map node gets a new key without copying the task; timers_ must follow, or cancel() would
    // miss the entry.
    auto node = queue_.extract(entry);
    node.key() = Key{base + (seconds > 0 ? seconds : 0), sequence_++};
    it->second = node.key();
    queue_.insert(std::move(node));
    wake_.notify_all();
    return true;
}

void RunLoop::useVirtualClock() {
    // Ids and sequence numbers run on, so an id from before the switch cannot cancel a later
    // timer. backgroundWork_ stays too, as work in flight will still be ended.
    std::map<Key, Entry> dropped;
    std::lock_guard lock(mutex_);
    virtual_ = true;
    virtualNow_ = 0;
    virtualEpoch_ = systemDate();
    dropped.swap(queue_);
    timers_.clear();
    keepingRunning_ = 0;
    stopped_ = false;
    mainThread_ = std::this_thread::get_id();
}

bool RunLoop::runOneDue(double upTo) {
    Entry entry;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return false;
        auto it = queue_.begin();
        if (it->first.first > upTo) return false;
        double when = it->first.first;
        entry = std::move(it->second);
        queue_.erase(it);
        // Queued again before it runs, so that the task can cancel its own timer. The next
        // deadline counts from the last one, not from the clock: a 0.5 s timer due at 2.0 that
        // runs at 2.3 is next due at 2.5.
        if (entry.interval > 0) {
            Key next{when + entry.interval, sequence_++};
            queue_.emplace(next, Entry{entry.task, entry.id, entry.interval, entry.keepsRunning});
            timers_[entry.id] = next;
        } else {
            // The id is forgotten before the task runs: cancel() from inside it does nothing and
            // postpone() answers false.
            timers_.erase(entry.id);
            if (entry.keepsRunning) --keepingRunning_;
        }
    }
    // A count rather than a flag, as a task may drive the loop itself; the destructor restores it
    // even if the task throws.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } inside(taskDepth_);
    entry.task();
    return true;
}

void RunLoop::runUntilIdle() {
    for (;;) {
        while (runOneDue(now())) {
        }
        std::unique_lock lock(mutex_);
        double current = virtual_ ? virtualNow_ : realNow();
        bool due = !queue_.empty() && queue_.begin()->first.first <= current;
        if (due) continue;
        // Timers due later do not hold it back, only background work does.
        if (backgroundWork_ == 0) return;
        wake_.wait(lock, [&] {
            double t = virtual_ ? virtualNow_ : realNow();
            return backgroundWork_ == 0 || (!queue_.empty() && queue_.begin()->first.first <= t);
        });
    }
}

// From second 0 with timers due at 1 and 3, advance(2) runs the first at 1, leaves the second
// queued and ends at 2. The clock stops at each deadline on the way, so what a task posts within
// the span runs too.
void RunLoop::advance(double seconds) {
    double target;
    {
        std::lock_guard lock(mutex_);
        target = virtualNow_ + seconds;
    }
    for (;;) {
        runUntilIdle();
        std::lock_guard lock(mutex_);
        if (queue_.empty() || queue_.begin()->first.first > target) break;
        virtualNow_ = std::max(virtualNow_, queue_.begin()->first.first);
    }
    {
        std::lock_guard lock(mutex_);
        virtualNow_ = target;
    }
    runUntilIdle();
}

bool RunLoop::runUntil(const std::function<bool()>& predicate, double realTimeout) {
    // Measured on the real clock even under a virtual one, which does not move during the wait.
    double deadline = realNow() + realTimeout;
    for (;;) {
        while (runOneDue(now())) {
            if (predicate()) return true;
        }
        if (predicate()) return true;
        std::unique_lock lock(mutex_);
        double left = deadline - realNow();
        if (left <= 0) return false;
        double current = virtual_ ? virtualNow_ : realNow();
        if (!queue_.empty() && queue_.begin()->first.first <= current) continue;
        // Other threads wake us when they post or finish background work; the short wait
        // covers state they change without either.
        wake_.wait_for(lock, std::chrono::duration<double>(std::min(left, 0.005)));
    }
}

void RunLoop::run(bool exitWhenIdle) {
    mainThread_ = std::this_thread::get_id();
    for (;;) {
        while (runOneDue(now())) {
        }
        std::unique_lock lock(mutex_);
        // Looked at only once nothing is due, and cleared so that a later run() does not end at
        // once.
        if (stopped_) {
            stopped_ = false;
            return;
        }
        if (exitWhenIdle && keepingRunning_ == 0 && backgroundWork_ == 0) return;
        if (queue_.empty()) {
            wake_.wait(lock);
        } else {
            double wait = queue_.begin()->first.first - realNow();
            if (wait > 0) wake_.wait_for(lock, std::chrono::duration<double>(wait));
        }
    }
}

void RunLoop::stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    wake_.notify_all();
}

void RunLoop::beginBackgroundWork() {
    // No wake-up: a higher count cannot let a waiting driver go.
    std::lock_guard lock(mutex_);
    ++backgroundWork_;
}

void RunLoop::endBackgroundWork() {
    std::lock_guard lock(mutex_);
    --backgroundWork_;
    wake_.notify_all();
}

RunLoop::WorkToken RunLoop::holdBackgroundWork() {
    beginBackgroundWork();
    // Points at the loop (never owning it), so that a held token tests true.
    return WorkToken(static_cast<void*>(this),
                     [](void* loop) { static_cast<RunLoop*>(loop)->endBackgroundWork(); });
}

std::size_t RunLoop::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

bool RunLoop::hasWorkDue() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty() && queue_.begin()->first.first <= (virtual_ ? virtualNow_ : realNow());
}
