#pragma once

#include <memory>
#include <optional>

#include "platform/foundation/NSURLRequest.h"
#include "platform/uikit/UIView.h"
#include "platform/webkit/WKWebViewConfiguration.h"

// A view that shows web content. Headless: nothing is fetched or drawn; the last load request
// is kept for drivers and tests.
class WKWebView : public UIView {
public:
    WKWebView(const CGRect& frame, std::shared_ptr<WKWebViewConfiguration> configuration)
        : UIView(frame), configuration_(std::move(configuration)) {}

    const std::shared_ptr<WKWebViewConfiguration>& configuration() const { return configuration_; }
    void loadRequest(const NSURLRequest& request) { lastRequest_ = request; }
    std::optional<NSURLRequest> lastRequest() const { return lastRequest_; }
    // The address of the last load.
    std::shared_ptr<NSURL> URL() const { return lastRequest_ ? lastRequest_->URL() : nullptr; }

private:
    std::shared_ptr<WKWebViewConfiguration> configuration_;
    std::optional<NSURLRequest> lastRequest_;
};
