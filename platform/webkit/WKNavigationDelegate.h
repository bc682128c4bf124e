#pragma once

#include <functional>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSURLError.h"
#include "platform/webkit/WKNavigationAction.h"

class WKWebView;

enum class WKNavigationActionPolicy { Cancel, Allow };

// What a web view asks and tells about its navigations. A delegate that does not decide lets
// every navigation through.
class WKNavigationDelegate {
public:
    using DecisionHandler = std::function<void(WKNavigationActionPolicy)>;

    virtual ~WKNavigationDelegate() = default;

    virtual void decidePolicyForNavigationAction(WKWebView& webView, const WKNavigationAction& action,
                                                 const DecisionHandler& decisionHandler) {
        decisionHandler(WKNavigationActionPolicy::Allow);
    }
    virtual void didFinishNavigation(WKWebView& webView) {}
    // After content began to arrive.
    virtual void didFailNavigation(WKWebView& webView, const NSError& error) {}
    // Before any content arrived (an unreachable host, a refused address).
    virtual void didFailProvisionalNavigation(WKWebView& webView, const NSError& error) {}
};
