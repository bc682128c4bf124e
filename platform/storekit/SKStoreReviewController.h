#pragma once

// The App Store's review prompt. Whether it shows is the system's decision; here the requests
// are counted so the host and tests can see them. Thread-safe.
class SKStoreReviewController {
public:
    static void requestReview();
    static int requestCount();
    static void reset();
};
