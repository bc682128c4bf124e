#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIView.h"
#include "platform/webkit/WKNavigationDelegate.h"
#include "platform/webkit/WKWebViewConfiguration.h"

class UIScrollView;

// A view that shows web content. Headless: nothing is fetched, run or drawn. Loads are recorded
// (the last request, the last HTML string with its base address) and set the current address;
// the navigations themselves come from the driver calls below, which ask and tell the
// navigation delegate as the engine would. Script evaluation is answered by the evaluator a
// driver installs, on a later turn of the main queue.
//
// Main thread only. The navigation delegate is held weakly; the scroll view is a subview with
// one content view inside.
class WKWebView : public UIView {
public:
    struct HTMLLoad {
        std::string html;
        std::shared_ptr<NSURL> baseURL;
    };
    struct EvaluationResult {
        Value value;
        std::optional<NSError> error;
    };
    using Evaluator = std::function<EvaluationResult(const std::string& script)>;
    using EvaluationCompletion =
        std::function<void(const Value& result, const std::optional<NSError>& error)>;

    WKWebView(const CGRect& frame, std::shared_ptr<WKWebViewConfiguration> configuration);

    const std::shared_ptr<WKWebViewConfiguration>& configuration() const { return configuration_; }
    std::shared_ptr<WKNavigationDelegate> navigationDelegate() const { return navigationDelegate_.lock(); }
    void setNavigationDelegate(const std::shared_ptr<WKNavigationDelegate>& delegate) {
        navigationDelegate_ = delegate;
    }
    // Made, with its content view, on first use.
    const std::shared_ptr<UIScrollView>& scrollView();

    void loadRequest(const NSURLRequest& request);
    void loadHTMLString(std::string html, std::shared_ptr<NSURL> baseURL);
    std::optional<NSURLRequest> lastRequest() const { return lastRequest_; }
    const std::optional<HTMLLoad>& lastHTMLLoad() const { return lastHTMLLoad_; }
    // The address shown now: the last load's, or where a finished navigation ended.
    std::shared_ptr<NSURL> URL() const { return url_; }

    // The completion always runs once; without an evaluator it gets an error.
    void evaluateJavaScript(const std::string& script, EvaluationCompletion completion);
    const std::optional<std::string>& lastEvaluatedScript() const { return lastEvaluatedScript_; }

    // Driver.
    void setEvaluator(Evaluator evaluator) { evaluator_ = std::move(evaluator); }
    // The engine is about to navigate (a load, a link, a redirect): the delegate decides.
    // Answers the policy it gave, none when it has not answered.
    std::optional<WKNavigationActionPolicy> decideNavigation(const std::string& url,
                                                             bool hasTargetFrame = true);
    // The navigation finished, at the given address when it moved (a redirect).
    void finishNavigation(std::shared_ptr<NSURL> finalURL = nullptr);
    void failNavigation(const NSError& error);
    void failProvisionalNavigation(const NSError& error);

private:
    std::shared_ptr<WKWebViewConfiguration> configuration_;
    std::weak_ptr<WKNavigationDelegate> navigationDelegate_;
    std::shared_ptr<UIScrollView> scrollView_;
    std::optional<NSURLRequest> lastRequest_;
    std::optional<HTMLLoad> lastHTMLLoad_;
    std::shared_ptr<NSURL> url_;
    Evaluator evaluator_;
    std::optional<std::string> lastEvaluatedScript_;
};
