#pragma once

#include "platform/foundation/NSURLRequest.h"

// A navigation a web view is about to make: the request and whether it has a target frame
// (none for a link that asks for a new window).
class WKNavigationAction {
public:
    WKNavigationAction(NSURLRequest request, bool hasTargetFrame)
        : request_(std::move(request)), hasTargetFrame_(hasTargetFrame) {}

    const NSURLRequest& request() const { return request_; }
    bool hasTargetFrame() const { return hasTargetFrame_; }

private:
    NSURLRequest request_;
    bool hasTargetFrame_;
};
