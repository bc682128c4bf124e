/*
 * Turns the realtime client's notifications into script calls and log lines. Each notification
 * reads its function from a public slot at the moment it arrives, so a function stored while a
 * request is under way is the one that gets the answer. No slot is cleared after its call, so the
 * same function runs again on the next matching notification.
 */
#include "app/events/PusherManagerDelegate.h"

#include "app/events/PusherManager.h"
#include "app/runtime/AppUtils.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"

namespace {
// Undefined and null are no function: the slot counts as empty.
bool isSet(const ScriptValue& function) {
    return !VAVIVE::jsValueIsNull(function) && !VAVIVE::jsValueIsUndefined(function);
}
}  // namespace

void PusherManagerDelegate::onConnectionStateChange(ConnectionState previous, ConnectionState current) {
    if (AppUtils::isDebugBuild()) {
        DAVOLogManager::logInfo("[PusherManager] Connection state changed from " + stringValue(previous) +
                                " to " + stringValue(current));
    }
    // Tested on every change, so a reconnect reports CONNECTED to the scripts again. Other states
    // go no further than the debug log.
    if (current == ConnectionState::connected && isSet(connectionSuccessCallback)) {
        // A copy: the function may connect again and replace the slot while it runs.
        ScriptValue callback = connectionSuccessCallback;
        VAVIVE::callFunction(callback, {PusherManager::rawValue(PusherManager::Status::CONNECTED)});
    }
}

void PusherManagerDelegate::onDebugMessage(const std::string& message) {
    if (AppUtils::isDebugBuild()) DAVOLogManager::logInfo("[PusherManager] " + message);
}

void PusherManagerDelegate::onSubscribed(const std::string& channelName) {
    if (!isSet(subscriptionSuccessCallback)) {
        DAVOLogManager::logAlert("[PusherManager] Missing success callback when attempting to subscribe");
        return;
    }
    DAVOLogManager::logInfo("[PusherManager] Successfully subscribed to Pusher channel: " + channelName);
    // Copied for the same reason as on connection: the function may replace this slot while it
    // runs.
    ScriptValue callback = subscriptionSuccessCallback;
    VAVIVE::callFunction(callback, {channelName});
}

void PusherManagerDelegate::onSubscriptionFailed(const std::string& channelName,
                                                 const std::optional<HTTPClient::Response>&,
                                                 const std::optional<std::string>&,
                                                 const std::optional<NSError>& error) {
    // Logged ahead of the slot check, so the cause is recorded even when no function is set. The
    // scripts receive just the channel name, never the cause.
    if (error) {
        DAVOLogManager::logAlert("[PusherManager] Failed to subscribe to because: " +
                                 error->localizedDescription());
    }
    if (!isSet(subscriptionErrorCallback)) {
        DAVOLogManager::logAlert("[PusherManager] Missing error callback when attempting to subscribe");
        return;
    }
    DAVOLogManager::logAlert("[PusherManager] Could not subscribe to Pusher channel: " + channelName);
    ScriptValue callback = subscriptionErrorCallback;
    VAVIVE::callFunction(callback, {channelName});
}
