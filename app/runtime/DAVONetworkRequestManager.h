#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/Value.h"
#include "platform/network/HTTPClient.h"

// Every web-service request of the scripts: starts the transfer, keeps the pending ones by
// request number, logs each call with its parameters masked, calls the script back on the main
// queue and, while a load-test directive is in force, follows each request with a chain of mock
// copies whose outcomes never reach the scripts. Request numbers are counters that stay below
// 2^53, so a script number carries them unchanged. Main thread, except the mock transfers that
// the duplicate chain starts on a background queue while the main thread waits.
class DAVONetworkRequestManager {
public:
    using RequestNumber = std::uint64_t;
    using TaskPointer = std::shared_ptr<HTTPClient::Task>;
    // Field name to bytes, in the order the files were given.
    using FileDataMap = std::vector<std::pair<std::string, std::string>>;
    using MockContinuation = std::function<void(const TaskPointer& task)>;

    // What each transfer carries to its completion.
    struct RequestContext {
        RequestNumber requestID = 0;
        bool isMockRequest = false;
    };

    struct LoadTest {
        std::int64_t multiplier = 0;
        std::chrono::system_clock::time_point expire;
    };

    static DAVONetworkRequestManager& instance();

    RequestNumber performRequest(const std::string& method, const std::string& url,
                                 const std::optional<Value>& params, const Value& files,
                                 bool handleHtmlResponse, const ScriptValue& callback,
                                 const std::optional<Value>& secureParams);
    void cancelRequest(RequestNumber requestNumber);
    void cancelAllRequests();

    // `params` is the flattened field map (field name to value text).
    RequestNumber executeRequest(const std::string& url, const std::string& method, const Value& params,
                                 const FileDataMap& files, bool handleHtmlResponse,
                                 const ScriptValue& callback, MockContinuation mockCallback,
                                 bool isMockRequest);
    void successCallback(const HTTPClient::Response& response, const TaskPointer& task,
                         const RequestContext& blockParcel, const ScriptValue& callback,
                         const MockContinuation& mockCallback);
    void failureCallback(const TaskPointer& task, const HTTPClient::Error& error,
                         const RequestContext& blockParcel, const ScriptValue& callback,
                         const MockContinuation& mockCallback);

    void logNetworkCall(const std::string& method, const std::string& url, const Value& encodedParams,
                        const std::optional<Value>& secureParams);
    static bool shouldNotLogNetworkRequest(const std::string& url);

    // The directive is read from the response's header fields.
    void handleLoadTestResponse(const HTTPClient::Response& response);
    int getDuplicateRequestCount();
    void duplicateMockRequest(const std::string& url, const std::string& method, const Value& params,
                              const FileDataMap& files, bool handleHtmlResponse,
                              int loadTestRequestsRemaining);

    // "yyyy-MM-dd'T'HH:mm:ss" in UTC; nothing for any other text.
    static std::optional<std::chrono::system_clock::time_point> parseLoadTestDate(const std::string& text);

    bool hasPendingRequest(RequestNumber requestNumber) const;
    std::size_t pendingRequestCount() const;

private:
    DAVONetworkRequestManager() = default;
    RequestNumber nextRequestNumber();

    mutable std::mutex mutex_;
    std::map<RequestNumber, TaskPointer> requests_;
    RequestNumber lastRequestNumber_ = 0;
    std::optional<LoadTest> loadTest_;
};
