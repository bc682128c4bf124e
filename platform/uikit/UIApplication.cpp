/*
 * Holds the application-wide state that windows, the responder chain and page transitions share.
 * Windows are kept weakly, in the order they were registered, so being listed here does not keep
 * one alive. Actions start at a given target or the key window's first responder and climb until
 * one is handled. Opening a URL only records it and reports the outcome through the main queue.
 */
#include "platform/uikit/UIApplication.h"

#include <algorithm>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"

UIApplication& UIApplication::sharedApplication() {
    // The constructor is private, which make_shared cannot reach, hence the plain new.
    static std::shared_ptr<UIApplication> application(new UIApplication());
    return *application;
}

std::vector<std::shared_ptr<UIWindow>> UIApplication::windows() const {
    std::vector<std::shared_ptr<UIWindow>> windows;
    for (const auto& weak : windows_) {
        if (auto window = weak.lock()) windows.push_back(window);
    }
    // The stable sort keeps registration order within a level: levels 0, 1, 0 come out as first,
    // third, second.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const auto& a, const auto& b) { return a->windowLevel() < b->windowLevel(); });
    return windows;
}

std::shared_ptr<UIResponder> UIApplication::focusedResponder() const {
    if (auto key = keyWindow()) {
        if (auto responder = key->firstResponder()) return responder;
    }
    for (const auto& window : windows()) {
        if (auto responder = window->firstResponder()) return responder;
    }
    return nullptr;
}

void UIApplication::registerWindow(const std::shared_ptr<UIWindow>& window) {
    // Expired entries are dropped first so the list does not grow with dead windows; a window
    // already listed keeps its place.
    windows_.erase(
        std::remove_if(windows_.begin(), windows_.end(), [](const auto& w) { return w.expired(); }),
        windows_.end());
    for (const auto& weak : windows_) {
        if (weak.lock() == window) return;
    }
    windows_.push_back(window);
}

void UIApplication::setKeyWindow(const std::shared_ptr<UIWindow>& window) {
    // Registering first ensures that the key window is also found by windows().
    registerWindow(window);
    keyWindow_ = window;
}

bool UIApplication::sendAction(const std::function<bool(UIResponder&)>& action,
                               std::shared_ptr<UIResponder> target) {
    if (!target) {
        auto window = keyWindow();
        target = window ? window->firstResponder() : nullptr;
    }
    for (auto responder = target; responder; responder = responder->nextResponder()) {
        if (action(*responder)) return true;
    }
    return false;
}

CGRect UIApplication::statusBarFrame() const {
    // A frame that was set wins even when it is empty, since the optional tells set from unset.
    if (statusBarFrame_) return *statusBarFrame_;
    const UIScreen& screen = UIScreen::mainScreen();
    return CGRect(0, 0, screen.bounds().width(), screen.safeAreaInsets().top);
}

std::shared_ptr<UIResponder> UIApplication::nextResponder() const {
    // The delegate type is not itself a responder, so this casts across to one; when the object is
    // none, the result is null and the chain ends.
    return std::dynamic_pointer_cast<UIResponder>(delegate_);
}

bool UIApplication::canOpenURL(const std::shared_ptr<NSURL>& url) const {
    if (!url || url->scheme().empty()) return false;
    const std::string& scheme = url->scheme();
    return scheme == "http" || scheme == "https" || scheme == UIApplicationSettingsURLScheme ||
           openableSchemes_.count(scheme) > 0;
}

void UIApplication::openURL(const std::shared_ptr<NSURL>& url, const Value& options,
                            std::function<void(bool)> completion) {
    bool opened = canOpenURL(url);
    if (opened) openedURLs_.push_back(url->absoluteString());
    // A refused URL still gets its completion, with false.
    if (completion) DispatchQueue::main().async([completion, opened] { completion(opened); });
}

// The flag must match the one given to endTransition. With a presentation (true) and a push
// (false) running, the counts are 2 and 1; ending the presentation leaves 1 and 0, so touches
// return while the push goes on.
void UIApplication::beginTransition(bool ignoringTouches) {
    ++transitions_;
    if (ignoringTouches) ++ignoringTouches_;
}

// A transition that ends after a reset (a test's) was not counted.
void UIApplication::endTransition(bool ignoringTouches) {
    // Stopping at zero matters: from -1, the next begin would give 0 and its transition would go
    // unseen.
    if (transitions_ > 0) --transitions_;
    if (ignoringTouches && ignoringTouches_ > 0) --ignoringTouches_;
}

// The object itself stays, so references to it remain valid; a field added to the class needs its
// own line here.
void UIApplication::reset() {
    transitions_ = 0;
    ignoringTouches_ = 0;
    openableSchemes_.clear();
    openedURLs_.clear();
    statusBarFrame_.reset();
    statusBarOrientation_ = UIInterfaceOrientation::Portrait;
    statusBarStyle_ = UIStatusBarStyle::Default;
    delegate_.reset();
    windows_.clear();
    keyWindow_.reset();
    state_ = UIApplicationState::Inactive;
    shortcutItems_.clear();
}
