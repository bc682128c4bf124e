#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/runtime/JSCrash.h"
#include "platform/foundation/Value.h"

class HTTPClient;

// Keeps the record of the last script exception in the default object store and sends it to
// the web service at the next start of the same build. Main thread only, except that the
// instance is made under a one-time guard.
class JSCrashManager {
public:
    static JSCrashManager& instance();
    // Forgets the instance, so that the next instance() starts as a new process would (tests).
    static void reset();

    // The build number: the main bundle's "CFBundleVersion".
    static std::string appVersion();

    void restoreLastCrash();
    void crashOccurredOnFile(const std::string& file, std::int64_t line, const std::string& content);
    Value paramsFromCrash(const JSCrash& crash) const;
    // Starts the upload of lastCrash and returns; the outcome arrives on the main queue.
    void sendLastJSCrash();

    const std::string& userIdentifier() const { return userIdentifier_; }
    void setUserIdentifier(std::string userIdentifier) { userIdentifier_ = std::move(userIdentifier); }
    std::int32_t lastCrashID() const { return lastCrashID_; }
    const std::optional<JSCrash>& lastCrash() const { return lastCrash_; }

    ~JSCrashManager();

private:
    JSCrashManager();
    void uploadSucceeded(const Value& reply);

    std::string userIdentifier_;
    std::int32_t lastCrashID_ = -1;
    std::optional<JSCrash> lastCrash_;
    std::shared_ptr<HTTPClient> client_;
};
