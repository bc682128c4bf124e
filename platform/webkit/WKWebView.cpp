/*
 * Keeps records in place of a web engine: a load stores what it was given and moves the current
 * address, and calls no delegate. A driver supplies the navigation steps, and each of them looks
 * the weak delegate up anew, so one that is gone means Allow for a decision and silence for the
 * rest.
 */
#include "platform/webkit/WKWebView.h"

#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/UIScrollView.h"

namespace {
// The error an evaluation gets when nothing on the page answers it.
constexpr const char* kWKErrorDomain = "WKErrorDomain";
constexpr long kWKErrorJavaScriptExceptionOccurred = 4;
}  // namespace

WKWebView::WKWebView(const CGRect& frame, std::shared_ptr<WKWebViewConfiguration> configuration)
    : UIView(frame),
      configuration_(configuration ? std::move(configuration) : std::make_shared<WKWebViewConfiguration>()) {}

const std::shared_ptr<UIScrollView>& WKWebView::scrollView() {
    if (!scrollView_) {
        // Sized from the bounds at the first call; later resizes reach the scroll view through its
        // mask, while the content view has none.
        CGRect area(0, 0, bounds().width(), bounds().height());
        scrollView_ = std::make_shared<UIScrollView>(area);
        scrollView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        scrollView_->addSubview(std::make_shared<UIView>(area));
        addSubview(scrollView_);
    }
    return scrollView_;
}

void WKWebView::loadRequest(const NSURLRequest& request) {
    lastRequest_ = request;
    url_ = request.URL();
}

void WKWebView::loadHTMLString(std::string html, std::shared_ptr<NSURL> baseURL) {
    // Copied before the next line moves baseURL away. A null base leaves no current address.
    url_ = baseURL;
    lastHTMLLoad_ = HTMLLoad{std::move(html), std::move(baseURL)};
}

void WKWebView::evaluateJavaScript(const std::string& script, EvaluationCompletion completion) {
    lastEvaluatedScript_ = script;
    EvaluationResult result =
        evaluator_ ? evaluator_(script)
                   : EvaluationResult{Value(), NSError(kWKErrorDomain, kWKErrorJavaScriptExceptionOccurred,
                                                       "A JavaScript exception occurred")};
    if (!completion) return;
    // The evaluator has already run; its answer waits for the queue, so the caller's next lines
    // run before the completion. The block holds no reference to the view.
    DispatchQueue::main().async([completion = std::move(completion), result = std::move(result)] {
        completion(result.value, result.error);
    });
}

std::optional<WKNavigationActionPolicy> WKWebView::decideNavigation(const std::string& url,
                                                                    bool hasTargetFrame) {
    auto delegate = navigationDelegate();
    if (!delegate) return WKNavigationActionPolicy::Allow;
    // Shared: a delegate may keep the handler and answer later.
    auto decided = std::make_shared<std::optional<WKNavigationActionPolicy>>();
    WKNavigationAction action(NSURLRequest(NSURL::URLWithString(url)), hasTargetFrame);
    delegate->decidePolicyForNavigationAction(
        *this, action, [decided](WKNavigationActionPolicy policy) { *decided = policy; });
    // Sees an answer given during the call; a later one lands in the shared slot unread.
    return *decided;
}

void WKWebView::finishNavigation(std::shared_ptr<NSURL> finalURL) {
    // Set first, so that URL() is already right inside the delegate's callback.
    if (finalURL) url_ = std::move(finalURL);
    if (auto delegate = navigationDelegate()) delegate->didFinishNavigation(*this);
}

void WKWebView::failNavigation(const NSError& error) {
    if (auto delegate = navigationDelegate()) delegate->didFailNavigation(*this, error);
}

void WKWebView::failProvisionalNavigation(const NSError& error) {
    if (auto delegate = navigationDelegate()) delegate->didFailProvisionalNavigation(*this, error);
}
