#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/elements/DAVOElement.h"
#include "app/elements/DAVOWebViewProtocol.h"
#include "platform/webkit/WKNavigationDelegate.h"

class NSURL;
class WKProcessPool;
class WKWebView;

// The web content element (type "webview"). The scripts load an address or an HTML string
// into it; HTML strings load against a fresh copy of the bundle's "app/webviews/" folder in the
// temporary directory. The before-load function hears every navigation let through, the
// on-load function the address and body HTML of a finished load, or (null, null, true) for a
// failed one. A disabled web view cancels every navigation the scripts did not ask for.
//
// Main thread only. Every web view element shares one process pool.
class DAVOWKWebView : public DAVOElement, public WKNavigationDelegate, public DAVOWebViewProtocol {
public:
    static const std::shared_ptr<WKProcessPool>& pool();
    // Copies the source folder to the destination, making the destination's parent first.
    // Answers whether the copy was made.
    static bool copyFrom(const std::shared_ptr<NSURL>& source, const std::shared_ptr<NSURL>& destination);

    bool init() override;

    bool shouldPreventNavigation() const { return shouldPreventNavigation_; }
    bool navigationProgrammaticallyRequested() const { return navigationProgrammaticallyRequested_; }
    const std::shared_ptr<WKWebView>& webView() const { return webView_; }
    const ScriptValue& jsOnLoadFunction() const { return jsOnLoadFunction_; }
    const ScriptValue& jsBeforeLoadFunction() const { return jsBeforeLoadFunction_; }

    bool answers(DAVOElementOperation operation) const override;
    // Disabling also takes touches from the page's content, for good.
    void setEnabled(bool enabled) override;

    void loadUrl(const std::string& url, const ScriptValue& callback,
                 const ScriptValue& beforeCallback) override;
    void loadString(const std::string& html, const ScriptValue& callback,
                    const ScriptValue& beforeCallback) override;
    // The page's body HTML; none when the page cannot answer. Always called once.
    void getContentWithCompletionHandler(std::function<void(const Value& content)> completion);

    // Navigation delegate.
    void decidePolicyForNavigationAction(WKWebView& webView, const WKNavigationAction& action,
                                         const DecisionHandler& decisionHandler) override;
    void didFinishNavigation(WKWebView& webView) override;
    void didFailNavigation(WKWebView& webView, const NSError& error) override;
    // Handled like any other failure: the scripts hear that the load ended.
    void didFailProvisionalNavigation(WKWebView& webView, const NSError& error) override;

private:
    void loadFailed(const NSError& error);
    void storeFunctions(const ScriptValue& callback, const ScriptValue& beforeCallback);

    bool shouldPreventNavigation_ = false;
    bool navigationProgrammaticallyRequested_ = false;
    std::shared_ptr<WKWebView> webView_;
    ScriptValue jsOnLoadFunction_;
    ScriptValue jsBeforeLoadFunction_;
};
