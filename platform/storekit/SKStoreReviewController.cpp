/*
 * Counts review requests in one atomic, process-wide counter that can be read and set back to
 * zero.
 */
#include "platform/storekit/SKStoreReviewController.h"

#include <atomic>

namespace {
std::atomic<int> requests{0};
}  // namespace

void SKStoreReviewController::requestReview() {
    ++requests;
}

int SKStoreReviewController::requestCount() {
    return requests;
}

void SKStoreReviewController::reset() {
    requests = 0;
}
