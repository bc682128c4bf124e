/*
 * Carries an opened URL to the live module objects through the default notification center.
 * openURL is static and knows no object, so it records the text and posts it; each object's
 * observer sends the user info on as a "url" event.
 */
#include "platform/jshost/RCTLinkingManager.h"

#include <mutex>

#include "platform/foundation/NSURL.h"
#include "platform/jshost/RCTModuleRegistry.h"

namespace {
constexpr const char* kOpenURLNotification = "RCTOpenURLNotification";

std::mutex openedMutex;
std::vector<std::string>& opened() {
    static auto* urls = new std::vector<std::string>();
    return *urls;
}
}  // namespace

TALLYVANE_REGISTER_MODULE(RCTLinkingManager, "LinkingManager");

RCTLinkingManager::RCTLinkingManager() {
    observer_ = NSNotificationCenter::defaultCenter().addObserverForName(
        kOpenURLNotification,
        [this](const NSNotification& notification) { sendEventWithName("url", notification.userInfo); });
}

RCTLinkingManager::~RCTLinkingManager() {
    // The observer's block holds a bare this, so it has to be unregistered before the object goes.
    NSNotificationCenter::defaultCenter().removeObserver(observer_);
}

bool RCTLinkingManager::openURL(UIApplication&, const std::shared_ptr<NSURL>& url, const Value&) {
    if (!url) return false;
    {
        // The lock ends before the post, so an observer may call openedURLs() without deadlocking
        // on this non-recursive mutex.
        std::lock_guard lock(openedMutex);
        opened().push_back(url->absoluteString());
    }
    Value::Dictionary body;
    body.set("url", url->absoluteString());
    NSNotificationCenter::defaultCenter().postNotificationName(kOpenURLNotification, nullptr,
                                                               Value(std::move(body)));
    return true;
}

std::vector<std::string> RCTLinkingManager::openedURLs() {
    std::lock_guard lock(openedMutex);
    return opened();
}

void RCTLinkingManager::resetOpenedURLs() {
    std::lock_guard lock(openedMutex);
    opened().clear();
}
