/*
 * Lets the body run at most once across all copies, which share one State; later calls only raise
 * a process-wide misuse count and write a log line.
 */
#include "platform/passkit/PKAddPaymentPassRequestCompletion.h"

#include <atomic>

#include "platform/foundation/SystemLog.h"

namespace {
std::atomic<int> misuseCount{0};
}  // namespace

PKAddPaymentPassRequestCompletion::PKAddPaymentPassRequestCompletion(Body body)
    : state_(std::make_shared<State>(State{std::move(body), false})) {}

void PKAddPaymentPassRequestCompletion::operator()(const PKAddPaymentPassRequest& request) const {
    if (state_->called) {
        ++misuseCount;
        SystemLog::write("PassKit: a request completion was called more than once");
        return;
    }
    // Set before the body runs, so a call made from inside the body already counts as a misuse.
    state_->called = true;
    if (state_->body) state_->body(request);
}

bool PKAddPaymentPassRequestCompletion::wasCalled() const {
    return state_->called;
}

int PKAddPaymentPassRequestCompletion::misuses() {
    return misuseCount;
}

void PKAddPaymentPassRequestCompletion::reset() {
    misuseCount = 0;
}
