/*
 * Sorts incoming pushes and notification responses, and hands them as JSON text to the script
 * functions registered for them. What the notification centre delivers for the scripts is turned
 * into text first and then moves to the main queue, where the script function is called before the
 * system's completion. A background push instead parks its completion and start time under a mutex
 * until finishBackgroundProcessing takes both out. Registration, badge and logout go to the
 * PushMessaging SDK, and two flags are kept in the standard user defaults.
 */
#include "app/events/PushNotificationManager.h"

#include <cstdio>
#include <future>

#include "app/hybrid/ReactNativeManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "platform/push/PushMessaging.h"
#include "platform/uikit/UIApplication.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"

namespace {
// The registration error of a device without push support.
constexpr long kSimulatorNotSupportedErrorCode = 3010;
}  // namespace

PushNotificationManager& PushNotificationManager::sharedManager() {
    // Held for the process; the centre keeps only a weak reference.
    static PushNotificationManager* manager = [] {
        // Built with new because the constructor is private and make_shared could not reach it.
        // The static initialisation runs once even when several threads arrive together, so the
        // delegate is set once.
        static std::shared_ptr<PushNotificationManager> held(new PushNotificationManager());
        UNUserNotificationCenter::currentNotificationCenter().setDelegate(held);
        return held.get();
    }();
    return *manager;
}

void PushNotificationManager::didRegisterForRemoteNotificationsWith(
    const std::vector<std::uint8_t>& deviceToken) {
    deviceToken_ = deviceToken;
}

void PushNotificationManager::didFailToRegisterForRemoteNotificationsWith(const NSError& error) {
    // This failure is expected on such a device, so it gets a low-key log line and not the alert
    // that other registration errors raise.
    if (error.code() == kSimulatorNotSupportedErrorCode) {
        DAVOLogManager::logHmmm("Push notifications are not supported in the iOS Simulator.");
        return;
    }
    DAVOLogManager::logAlert("Failed to register for remote notifications: " + error.description());
}

void PushNotificationManager::didReceiveRemoteNotificationWithUserInfo(
    const Value& userInfo, BackgroundFetchCompletionHandler completionHandler) {
    // A push such as {"aps": {"alert": "Hi"}} has no payload and ends here: its completion is
    // called at once and never stored, so a push already being processed keeps its own.
    if (!isRemoteNotification(userInfo)) {
        DAVOLogManager::logHmmm("didReceiveRemoteNotification: invoked with non remote notification.");
        if (completionHandler) completionHandler(UIBackgroundFetchResult::NewData);
        return;
    }
    DAVOLogManager::logInfo("[PushNotification] Starting background processing...");
    VAVIVE::callFunction(onNotificationReceived_, {Value(jsonString(formatRemoteNotification(userInfo)))});
    BackgroundFetchCompletionHandler replaced;
    {
        // Handler and start time change under one lock, so finishBackgroundProcessing cannot pair
        // a new handler with an old time. The replaced handler is only moved out here and runs
        // after the lock is released, because it is outside code and the mutex is not recursive:
        // calling back into isProcessingBackgroundPush would otherwise hang.
        std::lock_guard lock(backgroundMutex_);
        replaced = std::exchange(backgroundFetchCompletionHandler_, std::move(completionHandler));
        backgroundFetchStartTime_ = RunLoop::main().now();
    }
    // The system waits for every completion it handed out: the replaced one ends here.
    if (replaced) replaced(UIBackgroundFetchResult::NewData);
}

void PushNotificationManager::applicationDidBecomeActive() {
    PushMessaging::shared().setAutobadgeEnabled(true);
    PushMessaging::shared().resetBadge([](std::optional<NSError> error) {
        if (error) DAVOLogManager::logHmmm("Error resetting badge: " + error->description());
    });
}

void PushNotificationManager::userNotificationCenterWillPresentNotification(
    UNUserNotificationCenter&, const UNNotification& notification,
    std::function<void(UNNotificationPresentationOptions options)> completionHandler) {
    // This reference belongs to the caller's notification and may be gone when the queued task
    // runs. The JSON is therefore built in the capture list, during this call, and the task owns
    // its text.
    const Value& userInfo = notification.request.content.userInfo;
    if (!isRemoteNotification(userInfo)) {
        if (completionHandler) {
            completionHandler(static_cast<UNNotificationPresentationOptions>(
                UNNotificationPresentationOptionList | UNNotificationPresentationOptionBanner));
        }
        return;
    }
    // The scripts' context belongs to the main thread; the centre calls on its own.
    DispatchQueue::main().async([this, json = jsonString(formatRemoteNotification(userInfo)),
                                 completionHandler = std::move(completionHandler)] {
        VAVIVE::callFunction(onNotificationReceived_, {Value(json)});
        if (completionHandler) completionHandler(UNNotificationPresentationOptionNone);
    });
}

void PushNotificationManager::userNotificationCenterDidReceiveNotificationResponse(
    UNUserNotificationCenter&, const UNNotificationResponse& response,
    std::function<void()> completionHandler) {
    const Value& userInfo = response.notification.request.content.userInfo;
    // A response can also belong to a notification made by
    // showLocalNotificationWithJsNotification. Its user info is the scripts' own dictionary, so it
    // is passed on unformatted and they find their payload and the isLocalNotification mark in it.
    std::string json =
        jsonString(isRemoteNotification(userInfo) ? formatRemoteNotification(userInfo) : userInfo);
    DispatchQueue::main().async(
        [this, json = std::move(json), completionHandler = std::move(completionHandler)] {
            VAVIVE::callFunction(onNotificationSelected_, {Value(json)});
            if (completionHandler) completionHandler();
        });
}

void PushNotificationManager::registerOnStartupWith(const std::optional<std::string>& userID) {
    if (!userID || userID->empty()) return;
    PushMessaging::shared().identifyContact(*userID);
    installForegroundPresentationOverride();
    PushMessaging::shared().setUserNotificationsEnabled(true);
}

void PushNotificationManager::registerWith(const std::string& userID) {
    PushMessaging& sdk = PushMessaging::shared();
    sdk.identifyContact(userID);
    // The options are set before notifications are enabled, so the SDK already has them when it
    // switches them on.
    sdk.setNotificationOptions(static_cast<UNAuthorizationOptions>(
        UNAuthorizationOptionAlert | UNAuthorizationOptionBadge | UNAuthorizationOptionSound));
    sdk.setUserNotificationsEnabled(true);
    NSUserDefaults& defaults = NSUserDefaults::standardUserDefaults();
    // Records that permission was requested, whatever the user answers. The real permission has to
    // be read with pushNotificationsAreEnabled.
    defaults.setObject(showedAuthorizationPromptKey, Value(true));
    defaults.synchronize();
    installForegroundPresentationOverride();
}

void PushNotificationManager::installForegroundPresentationOverride() {
    DispatchQueue::main().async([] {
        PushMessaging::shared().setForegroundPresentationOverride(
            [](const UNNotification&) -> std::optional<UNNotificationPresentationOptions> {
                // Read at each delivery and not when the override is installed, so one
                // installation stays right when the host boots later. An empty result means no
                // override for that notification.
                if (ReactNativeManager::shared().booted()) return std::nullopt;
                return UNNotificationPresentationOptionNone;
            });
    });
}

void PushNotificationManager::deregisterWithCallback(const ScriptValue& callback) {
    openNotificationSettings();
    // Runs without waiting for the user to change anything in the settings, so the call says
    // nothing about whether pushes are now off.
    VAVIVE::callFunction(callback);
}

void PushNotificationManager::openNotificationSettings() {
    auto url = NSURL::URLWithString(UIApplicationOpenSettingsURLString);
    if (url) UIApplication::sharedApplication().openURL(url, Value::Dictionary(), nullptr);
}

void PushNotificationManager::logout() {
    // Returns before the contact is reset: the work first waits for the main queue and then for
    // the SDK to be ready. Neither step captures the manager.
    DispatchQueue::main().async(
        [] { PushMessaging::shared().onReady([] { PushMessaging::shared().resetContact(); }); });
}

std::string PushNotificationManager::getChannelID() const {
    return PushMessaging::shared().channelID().value_or("");
}

bool PushNotificationManager::hasAuthorizationPromptBeenShown() const {
    // A key that was never written reads as false, so the answer is false until the first
    // registerWith.
    return NSUserDefaults::standardUserDefaults().boolForKey(showedAuthorizationPromptKey);
}

bool PushNotificationManager::pushNotificationsAreEnabled() const {
    // The centre answers on its own thread, so waiting here cannot starve it.
    auto answer = std::make_shared<std::promise<UNAuthorizationStatus>>();
    std::future<UNAuthorizationStatus> status = answer->get_future();
    // The promise is shared because it can only be moved, while a std::function needs a copyable
    // closure. Sharing also keeps it alive until set_value has returned, even if the waiting
    // thread has already left this method.
    UNUserNotificationCenter::currentNotificationCenter().getNotificationSettings(
        [answer](UNNotificationSettings settings) { answer->set_value(settings.authorizationStatus); });
    return status.get() == UNAuthorizationStatus::Authorized;
}

void PushNotificationManager::setEnablePushNotificationsTaskIsHidden(bool hidden) {
    NSUserDefaults& defaults = NSUserDefaults::standardUserDefaults();
    defaults.setObject(enablePushNotificationsTaskIsHiddenKey, Value(hidden));
    defaults.synchronize();
}

bool PushNotificationManager::getEnablePushNotificationsTaskIsHidden() const {
    return NSUserDefaults::standardUserDefaults().boolForKey(enablePushNotificationsTaskIsHiddenKey);
}

void PushNotificationManager::showLocalNotificationWithJsNotification(const Value& notification) {
    auto text = [&notification](const char* key) {
        return ScriptDataReader::requiredString(notification, key);
    };
    UNNotificationContent content;
    content.title = text("title");
    content.body = text("message");
    // A value that is not a dictionary is replaced by an empty one, so there is a dictionary to
    // put the mark in.
    Value userInfo = notification.isDictionary() ? notification : Value(Value::Dictionary());
    userInfo.asDictionary().set("isLocalNotification", true);
    content.userInfo = std::move(userInfo);

    // A payload of {"type": "chat"} gives the identifier "chat"; a missing type, or one that is
    // not a string such as 5, leaves "unknown". The system replaces an earlier notification with
    // the same identifier, so a newer one of the same type takes its place.
    std::string identifier = "unknown";
    const Value* payload = notification.find("payload");
    const Value* type = payload && payload->isDictionary() ? payload->find("type") : nullptr;
    if (type && type->isString()) identifier = type->asString();

    UNUserNotificationCenter::currentNotificationCenter().addNotificationRequest(
        UNNotificationRequest{identifier, std::move(content)}, [](std::optional<NSError> error) {
            if (error)
                DAVOLogManager::logAlert("Unable to display local notification: " + error->description());
        });
}

void PushNotificationManager::finishBackgroundProcessing() {
    BackgroundFetchCompletionHandler completion;
    double startTime = 0;
    {
        std::lock_guard lock(backgroundMutex_);
        // Reached when no push is waiting, which includes a second call for the same push, since
        // the first call emptied the field.
        if (!backgroundFetchCompletionHandler_) {
            DAVOLogManager::logWarning(
                "[PushNotification] backgroundFetchCompletionHandler is nil. Background processing may not "
                "have "
                "started correctly.");
            return;
        }
        if (!backgroundFetchStartTime_) {
            DAVOLogManager::logWarning(
                "[PushNotification] backgroundFetchStartTime is nil. Background processing may not have "
                "started "
                "correctly.");
            return;
        }
        // Both fields are emptied while locked, so of two racing calls only one gets the handler.
        // isProcessingBackgroundPush is false from here on, even before the completion has run.
        completion = std::exchange(backgroundFetchCompletionHandler_, nullptr);
        startTime = *std::exchange(backgroundFetchStartTime_, std::nullopt);
    }
    char elapsed[32];
    // Uses the same clock as the stored start time: a push stored at 100.0 and finished at 102.5
    // logs 2.50. snprintf cuts the text to the buffer and does not write past it.
    std::snprintf(elapsed, sizeof elapsed, "%.2f", RunLoop::main().now() - startTime);
    DAVOLogManager::logInfo(
        std::string("[PushNotification] Finishing background processing. Time elapsed: ") + elapsed +
        " seconds.");
    // Called on the caller's thread with the lock released, so the handler may use this class
    // again.
    completion(UIBackgroundFetchResult::NewData);
}

bool PushNotificationManager::isProcessingBackgroundPush() const {
    // The answer can be outdated as soon as the lock is released, because another thread may
    // finish the push or store a new one.
    std::lock_guard lock(backgroundMutex_);
    return backgroundFetchCompletionHandler_ != nullptr;
}

bool PushNotificationManager::isRemoteNotification(const Value& userInfo) {
    const Value* aps = userInfo.find("aps");
    // Only the presence of alert and payload is tested, not their types. {"aps": {"alert": "Hi"},
    // "payload": {}} passes, while a silent push whose aps holds just content-available does not.
    return aps && aps->isDictionary() && aps->find("alert") && userInfo.find("payload");
}

Value PushNotificationManager::formatRemoteNotification(const Value& userInfo) {
    const Value* aps = userInfo.find("aps");
    const Value* alert = aps && aps->isDictionary() ? aps->find("alert") : nullptr;
    // The callers here test isRemoteNotification first; this guard covers direct calls with other
    // dictionaries.
    if (!alert) return Value(Value::Dictionary());
    const Value* payload = userInfo.find("payload");
    Value::Dictionary notification;
    notification.set("title", "Tallyvane");
    // The alert is passed on as it came: when the push sends a dictionary with title and body,
    // message is that dictionary and not text.
    notification.set("message", *alert);
    notification.set("payload", payload ? *payload : Value(Value::Dictionary()));
    return Value(std::move(notification));
}

std::string PushNotificationManager::jsonString(const Value& dictionary) {
    try {
        return dictionary.toJSON();
    } catch (const JSONWriteError&) {
        // A value that cannot be written still leads to a script call, with empty text, so the
        // scripts must be ready for text that does not parse as JSON.
        return "";
    }
}
