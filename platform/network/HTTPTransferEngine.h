#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/network/HTTPClient.h"

struct CurlLibrary;

// The one background thread of the HTTP client: a curl multi handle that runs every transfer,
// enforces the progress time-outs and hands each outcome to its delivery function, which runs
// on this thread. Made, and libcurl loaded, with the first transfer. Internal to the client.
class HTTPTransferEngine {
public:
    using Delivery =
        std::function<void(HTTPClient::Response response, std::optional<HTTPClient::Error> error)>;

    static HTTPTransferEngine& shared();

    // Thread-safe. The delivery runs exactly once.
    // The transfer runs under the client's configuration (its time-out and user agent).
    void submit(std::shared_ptr<HTTPClient::Task> task, const HTTPClient::Configuration& configuration,
                Delivery delivery);
    // Thread-safe; the task's transfer ends with Cancelled unless it has already ended.
    void cancel(std::uint64_t taskIdentifier);

private:
    struct Submission {
        std::shared_ptr<HTTPClient::Task> task;
        HTTPClient::Configuration configuration;
        Delivery delivery;
    };
    struct Transfer;

    HTTPTransferEngine();
    void run();
    void wake();
    // True when work arrived while the thread looked for a short while.
    bool spinForWork() const;
    void begin(Submission submission);
    void finish(Transfer* transfer, HTTPClient::Response response, std::optional<HTTPClient::Error> error);
    void complete(Transfer* transfer, int curlCode);
    void expireIdleTransfers();
    long pollTimeoutMilliseconds() const;

    std::mutex mutex_;
    std::vector<Submission> submissions_;
    std::unordered_set<std::uint64_t> cancellations_;
    std::atomic<bool> pending_{false};  // a submission or cancellation waits under mutex_

    const CurlLibrary* curl_;  // null when the library cannot be loaded
    // Engine thread only.
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<void*> idleHandles_;
    std::thread thread_;
};
