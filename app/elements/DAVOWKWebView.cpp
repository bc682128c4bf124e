/*
 * Hosts a WebKit page for the scripts and acts as that page's own navigation delegate. A load
 * started by loadUrl or loadString raises navigationProgrammaticallyRequested_, which lets
 * decidePolicyForNavigationAction pass it even while the element is disabled; a finish or a
 * failure lowers it again. The two script functions kept by storeFunctions stay in place after a
 * load, so they also serve later navigations such as tapped links. init must run before loading or
 * disabling, because it makes webView_.
 */
#include "app/elements/DAVOWKWebView.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLError.h"
#include "platform/foundation/NSUUID.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/webkit/WKWebView.h"

TALLYVANE_REGISTER_CLASS(DAVOWKWebView);

namespace {
constexpr const char* kWebViewsFolder = "app/webviews/";

// Host and path only: queries carry tokens, and log lines reach the web service.
std::string hostAndPath(const std::shared_ptr<NSURL>& url) {
    if (!url) return "(null)";
    std::string text = url->host().value_or("");
    const std::string& path = url->path();
    if (path.empty() || path == "/") return text;
    // Host "example.com" with path "/a/b" gives "example.com/a/b"; a path without a leading slash
    // gets one here, so it cannot run into the host.
    if (!text.empty() && path.front() != '/') text += "/";
    text += path;
    return text;
}

std::string folderPath(const std::shared_ptr<NSURL>& url) {
    return url ? NSURL::percentDecode(url->path()) : std::string();
}
}  // namespace

const std::shared_ptr<WKProcessPool>& DAVOWKWebView::pool() {
    static const std::shared_ptr<WKProcessPool> shared = std::make_shared<WKProcessPool>();
    return shared;
}

bool DAVOWKWebView::copyFrom(const std::shared_ptr<NSURL>& source,
                             const std::shared_ptr<NSURL>& destination) {
    std::string from = folderPath(source);
    std::string to = folderPath(destination);
    // A null source counts as missing too, because folderPath gives an empty string for it.
    if (from.empty() || !FileSystem::exists(from)) {
        DAVOLogManager::logInfo(
            DAVOLogManager::logMessage("Couldn't copy from %@ to %@ because origin path doesn't exist",
                                       {source ? source->absoluteString() : "(null)",
                                        destination ? destination->absoluteString() : "(null)"}));
        return false;
    }
    while (to.size() > 1 && to.back() == '/') to.pop_back();
    if (to.empty()) return false;
    if (!FileSystem::exists(to)) {
        // The trailing slashes had to go first: "/tmp/x-www" gives the parent "/tmp", while
        // "/tmp/x-www/" would give the destination folder itself.
        std::string parent = to.substr(0, to.find_last_of('/'));
        if (!parent.empty() && !FileSystem::createDirectories(parent)) return false;
    }
    return FileSystem::copyItem(from, to);
}

bool DAVOWKWebView::init() {
    auto configuration = std::make_shared<WKWebViewConfiguration>();
    configuration->setProcessPool(pool());
    webView_ = std::make_shared<WKWebView>(CGRect(), configuration);
    // The element must already be held by a shared_ptr here. The delegate pointer shares that
    // ownership but points at the WKNavigationDelegate base.
    auto self = shared_from_this();
    webView_->setNavigationDelegate(
        std::shared_ptr<WKNavigationDelegate>(self, static_cast<WKNavigationDelegate*>(this)));
    webView_->scrollView()->setBounces(false);
    // Together with the opaque flag off, this lets what lies behind the element show through a
    // page that has no background.
    webView_->setBackgroundColor(UIColor::clearColor());
    webView_->setOpaque(false);
    setView(webView_);
    shouldPreventNavigation_ = false;
    return true;
}

bool DAVOWKWebView::answers(DAVOElementOperation operation) const {
    return operation == DAVOElementOperation::SetEnabled || DAVOElement::answers(operation);
}

void DAVOWKWebView::setEnabled(bool enabled) {
    shouldPreventNavigation_ = !enabled;
    if (enabled) return;
    // Only the scroll view's subviews are switched off; the scroll view's own setting is left
    // alone.
    for (const auto& subview : webView_->scrollView()->subviews()) subview->setUserInteractionEnabled(false);
}

void DAVOWKWebView::storeFunctions(const ScriptValue& callback, const ScriptValue& beforeCallback) {
    jsOnLoadFunction_ = callback;
    jsBeforeLoadFunction_ = beforeCallback;
}

void DAVOWKWebView::loadUrl(const std::string& url, const ScriptValue& callback,
                            const ScriptValue& beforeCallback) {
    auto address = NSURL::URLWithString(url);
    if (!address) {
        // Nothing can load: the scripts hear of it as of any failed load.
        storeFunctions(callback, beforeCallback);
        VAVIVE::callFunction(jsOnLoadFunction_, {Value(), Value(), Value(true)});
        return;
    }
    DAVOLogManager::logInfo(
        DAVOLogManager::logMessage("Loading url in wkwebview %@", {hostAndPath(address)}));
    // Raised before the load starts, so that a disabled element does not cancel its own request
    // when the policy question arrives.
    navigationProgrammaticallyRequested_ = true;
    webView_->loadRequest(NSURLRequest(address));
    storeFunctions(callback, beforeCallback);
}

void DAVOWKWebView::loadString(const std::string& html, const ScriptValue& callback,
                               const ScriptValue& beforeCallback) {
    DAVOLogManager::logInfo("Loading string inside webview");
    // The name is a new UUID followed by "-www/", so each load gets a folder of its own.
    std::string folderName = DAVOLogManager::logMessage("%@-%@", {NSUUID::UUIDString(), "www/"});
    auto source = NSURL::fileURLWithPath(NSBundle::mainBundle().resourcePath() + "/" + kWebViewsFolder, true);
    auto destination = NSURL::fileURLWithPath(AppContainer::temporaryDirectory() + "/" + folderName, true);
    copyFrom(source, destination);  // the string loads whether or not the copy was made
    navigationProgrammaticallyRequested_ = true;
    // The destination serves as the base address, so relative links in the HTML resolve inside the
    // copied folder.
    webView_->loadHTMLString(html, destination);
    storeFunctions(callback, beforeCallback);
}

void DAVOWKWebView::getContentWithCompletionHandler(std::function<void(const Value& content)> completion) {
    webView_->evaluateJavaScript(
        "document.body.innerHTML",
        [completion = std::move(completion)](const Value& result, const std::optional<NSError>& error) {
            // A script error becomes a null value; the caller gets no other sign of it.
            completion(error ? Value() : result);
        });
}

void DAVOWKWebView::decidePolicyForNavigationAction(WKWebView&, const WKNavigationAction& action,
                                                    const DecisionHandler& decisionHandler) {
    // Checked first, so a cancelled navigation does not reach the before-load function. Each path
    // calls decisionHandler exactly once, as WebKit demands.
    if (shouldPreventNavigation_ && !navigationProgrammaticallyRequested_) {
        decisionHandler(WKNavigationActionPolicy::Cancel);
        return;
    }
    const auto& url = action.request().URL();
    if (!VAVIVE::jsValueIsNull(jsBeforeLoadFunction_)) {
        // Told only: its answer cannot stop the navigation.
        VAVIVE::callFunction(jsBeforeLoadFunction_, {url ? Value(url->absoluteString()) : Value()});
    }
    // No target frame means the page asked for a new window, as a link with target "_blank" does.
    // The address is handed to the system instead, if something can open it.
    if (!action.hasTargetFrame() && url) {
        auto& application = UIApplication::sharedApplication();
        if (application.canOpenURL(url)) application.openURL(url, Value());
    }
    decisionHandler(WKNavigationActionPolicy::Allow);
}

void DAVOWKWebView::didFinishNavigation(WKWebView&) {
    // Lowered even when there is no on-load function; otherwise a disabled element would go on
    // letting tapped links through.
    navigationProgrammaticallyRequested_ = false;
    if (!VAVIVE::jsValueIsObject(jsOnLoadFunction_)) return;
    // Copied because the body HTML arrives later: a load started meanwhile replaces
    // jsOnLoadFunction_, and this page's result must still go to its own function. The weak
    // pointer keeps the pending answer from holding the web view alive; once the view is gone, the
    // address is null.
    ScriptValue onLoad = jsOnLoadFunction_;
    std::weak_ptr<WKWebView> weakView = webView_;
    getContentWithCompletionHandler([onLoad, weakView](const Value& content) {
        auto view = weakView.lock();
        auto url = view ? view->URL() : nullptr;
        VAVIVE::callFunction(
            onLoad, {url ? Value(url->absoluteString()) : Value(), content.isString() ? content : Value()});
    });
}

void DAVOWKWebView::didFailNavigation(WKWebView&, const NSError& error) {
    loadFailed(error);
}

void DAVOWKWebView::didFailProvisionalNavigation(WKWebView&, const NSError& error) {
    loadFailed(error);
}

void DAVOWKWebView::loadFailed(const NSError& error) {
    navigationProgrammaticallyRequested_ = false;
    // A cancelled load is only logged, and the on-load function is not called. WebKit reports this
    // code when, for example, a new load replaces a running one.
    if (error.code() == NSURLErrorCancelled) {
        DAVOLogManager::logInfo("Request to load current url/string was cancelled");
        return;
    }
    // The error's own text may hold the whole address: domain, code and host with path only.
    std::string described = DAVOLogManager::logMessage(
        "Error Domain=%@ Code=%ld (%@)", {error.domain(), error.code(), hostAndPath(webView_->URL())});
    DAVOLogManager::logInfo(
        DAVOLogManager::logMessage("Failed to load current url/string in webview: %@", {described}));
    VAVIVE::callFunction(jsOnLoadFunction_, {Value(), Value(), Value(true)});
}
