#pragma once

#include <memory>

#include "platform/foundation/NSURL.h"

enum class NSURLRequestCachePolicy {
    UseProtocolCachePolicy = 0,
    ReloadIgnoringLocalCacheData = 1,
    ReturnCacheDataElseLoad = 2,
    ReturnCacheDataDontLoad = 3,
};

// What a load asks for: the address, how the cache may answer, and how many seconds the load
// may stay idle before it fails.
class NSURLRequest {
public:
    explicit NSURLRequest(
        std::shared_ptr<NSURL> url,
        NSURLRequestCachePolicy cachePolicy = NSURLRequestCachePolicy::UseProtocolCachePolicy,
        double timeoutInterval = 60)
        : url_(std::move(url)), cachePolicy_(cachePolicy), timeoutInterval_(timeoutInterval) {}

    const std::shared_ptr<NSURL>& URL() const { return url_; }
    NSURLRequestCachePolicy cachePolicy() const { return cachePolicy_; }
    double timeoutInterval() const { return timeoutInterval_; }

private:
    std::shared_ptr<NSURL> url_;
    NSURLRequestCachePolicy cachePolicy_;
    double timeoutInterval_;
};
