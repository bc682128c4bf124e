#include "app/events/PushNotificationManager.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/RunLoop.h"
#include "platform/push/PushMessaging.h"

namespace {
// The registration error of a device without push support.
constexpr long kSimulatorNotSupportedErrorCode = 3010;
}  // namespace

PushNotificationManager& PushNotificationManager::sharedManager() {
    static PushNotificationManager* manager = new PushNotificationManager();
    return *manager;
}

void PushNotificationManager::didRegisterForRemoteNotificationsWith(
    const std::vector<std::uint8_t>& deviceToken) {
    deviceToken_ = deviceToken;
}

void PushNotificationManager::didFailToRegisterForRemoteNotificationsWith(const NSError& error) {
    if (error.code() == kSimulatorNotSupportedErrorCode) {
        DAVOLogManager::logHmmm("Push notifications are not supported in the iOS Simulator.");
        return;
    }
    DAVOLogManager::logAlert("Failed to register for remote notifications: " + error.description());
}

void PushNotificationManager::didReceiveRemoteNotificationWithUserInfo(
    const Value& userInfo, BackgroundFetchCompletionHandler completionHandler) {
    if (!isRemoteNotification(userInfo)) {
        DAVOLogManager::logHmmm("didReceiveRemoteNotification: invoked with non remote notification.");
        if (completionHandler) completionHandler(UIBackgroundFetchResult::NewData);
        return;
    }
    DAVOLogManager::logInfo("[PushNotification] Starting background processing...");
    VAVIVE::callFunction(onNotificationReceived_, {Value(jsonString(formatRemoteNotification(userInfo)))});
    std::lock_guard lock(backgroundMutex_);
    backgroundFetchCompletionHandler_ = std::move(completionHandler);
    backgroundFetchStartTime_ = RunLoop::main().now();
}

void PushNotificationManager::applicationDidBecomeActive() {
    PushMessaging::shared().setAutobadgeEnabled(true);
    PushMessaging::shared().resetBadge([](std::optional<NSError> error) {
        if (error) DAVOLogManager::logHmmm("Error resetting badge: " + error->description());
    });
}

bool PushNotificationManager::isProcessingBackgroundPush() const {
    std::lock_guard lock(backgroundMutex_);
    return backgroundFetchCompletionHandler_ != nullptr;
}

bool PushNotificationManager::isRemoteNotification(const Value& userInfo) {
    const Value* aps = userInfo.find("aps");
    return aps && aps->isDictionary() && aps->find("alert") && userInfo.find("payload");
}

Value PushNotificationManager::formatRemoteNotification(const Value& userInfo) {
    const Value* aps = userInfo.find("aps");
    const Value* alert = aps && aps->isDictionary() ? aps->find("alert") : nullptr;
    if (!alert) return Value(Value::Dictionary());
    const Value* payload = userInfo.find("payload");
    Value::Dictionary notification;
    notification.set("title", "Tallyvane");
    notification.set("message", *alert);
    notification.set("payload", payload ? *payload : Value(Value::Dictionary()));
    return Value(std::move(notification));
}

std::string PushNotificationManager::jsonString(const Value& dictionary) {
    try {
        return dictionary.toJSON();
    } catch (const JSONWriteError&) {
        return "";
    }
}
