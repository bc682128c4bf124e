#include "platform/foundation/QueuedWork.h"

#include <atomic>

#include "platform/foundation/RunLoop.h"

namespace {
std::atomic<int> tasksInFlight{0};
}  // namespace

void QueuedWork::begin() {
    tasksInFlight.fetch_add(1);
    RunLoop::main().beginBackgroundWork();
}

void QueuedWork::end() {
    tasksInFlight.fetch_sub(1);
    RunLoop::main().endBackgroundWork();
}

bool QueuedWork::inFlight() {
    return tasksInFlight.load() > 0;
}

QueuedWork::NetworkWait::NetworkWait() {
    tasksInFlight.fetch_sub(1);
}

// Back in flight before the task goes on to post what it hands back.
QueuedWork::NetworkWait::~NetworkWait() {
    tasksInFlight.fetch_add(1);
}
