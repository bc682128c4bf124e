#pragma once

#include <functional>
#include <memory>

class PKAddPaymentPassRequest;

// The completion a sheet hands out with its request for pass data. It takes one request: copies
// share that one call, and every call after the first is a misuse that the sheet ignores and
// records (misuses(), for drivers and tests). Main thread only.
class PKAddPaymentPassRequestCompletion {
public:
    using Body = std::function<void(const PKAddPaymentPassRequest& request)>;

    explicit PKAddPaymentPassRequestCompletion(Body body);
    void operator()(const PKAddPaymentPassRequest& request) const;
    bool wasCalled() const;

    static int misuses();
    static void reset();

private:
    struct State {
        Body body;
        bool called = false;
    };
    std::shared_ptr<State> state_;
};
