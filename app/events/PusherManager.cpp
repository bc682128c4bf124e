/*
 * Keeps one Pusher client and one current channel for the scripts and passes channel events to
 * their functions. The calls build on each other: connect creates and starts the client, subscribe
 * needs it connected, and bind needs a channel that reports itself subscribed. Functions for
 * connection and subscription results wait in the delegate, while an event's function travels in
 * the closure of its binding. The client outlives disconnect and is used again by the next
 * connect, until resetShared deletes the manager.
 */
#include "app/events/PusherManager.h"

#include <mutex>

#include "app/runtime/AppConfiguration.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"

namespace {
// Guards only the pointer below, not the state inside the manager.
std::mutex sharedMutex;
// Never destroyed at exit: it holds script functions and a live socket.
PusherManager* sharedManager = nullptr;
}  // namespace

std::string PusherManager::rawValue(Status status) {
    switch (status) {
        case Status::CONNECTED:
            return "CONNECTED";
        case Status::DISCONNECTED:
            return "DISCONNECTED";
        case Status::UNSUBSCRIBED:
            return "UNSUBSCRIBED";
    }
    return "";
}

std::optional<PusherManager::Status> PusherManager::statusWithRawValue(const std::string& rawValue) {
    // Goes through rawValue so that the texts stand in one place; a new status must be added to
    // this list too. The match is exact: "connected" in lower case finds nothing.
    for (Status status : {Status::CONNECTED, Status::DISCONNECTED, Status::UNSUBSCRIBED}) {
        if (PusherManager::rawValue(status) == rawValue) return status;
    }
    return std::nullopt;
}

PusherManager& PusherManager::shared() {
    std::lock_guard lock(sharedMutex);
    if (!sharedManager) sharedManager = new PusherManager();
    return *sharedManager;
}

void PusherManager::resetShared() {
    PusherManager* dropped;
    {
        // The pointer is detached under the lock and deleted after it, so the destructor runs
        // without holding the mutex and a shared() call in the meantime makes a new manager.
        // References obtained before the reset must not be used any more.
        std::lock_guard lock(sharedMutex);
        dropped = sharedManager;
        sharedManager = nullptr;
    }
    delete dropped;
}

// The delegate exists before any client does, so unsubscribe and disconnect can clear its
// functions without a check.
PusherManager::PusherManager() : delegate_(std::make_shared<PusherManagerDelegate>()) {}

std::string PusherManager::appKey() const {
    return AppConfiguration::realtimeAppKey();
}

bool PusherManager::connect(const ScriptValue& successCallback, const ScriptValue& alreadyConnectedCallback,
                            const std::string& authEndpoint) {
    // Built once per manager: the authEndpoint of a later call has no effect while this client
    // exists, even after disconnect.
    if (!pusher_) {
        PusherClientOptions options;
        options.authEndpoint = authEndpoint;
        options.attemptToReturnJSONObject = true;
        options.autoReconnect = true;
        options.host = AppConfiguration::realtimeHost();
        options.port = AppConfiguration::realtimePort();
        options.useTLS = true;
        options.caFile = AppConfiguration::realtimeCAFile();
        options.userAgent = AppConfiguration::userAgent();
        options.activityTimeout = 10.0;
        pusher_ = std::make_shared<Pusher>(appKey(), std::move(options));
        pusher_->setDelegate(delegate_);
    }
    delegate_->connectionSuccessCallback = successCallback;
    // Any state but disconnected is refused, so an attempt still under way counts as connected
    // too.
    if (pusher_->connectionState() != ConnectionState::disconnected) {
        DAVOLogManager::logAlert(
            "[PusherManager] Already connected to Pusher. We should not connect more than once.");
        VAVIVE::callFunction(alreadyConnectedCallback, {rawValue(Status::CONNECTED)});
        return false;
    }
    DAVOLogManager::logInfo("[PusherManager] Connecting to Pusher");
    pusher_->connect();
    // True means that the attempt was started; its success is reported through the delegate.
    return true;
}

bool PusherManager::subscribe(const ScriptValue& successCallback, const ScriptValue& errorCallback,
                              const std::string& channelName) {
    if (!pusher_) {
        DAVOLogManager::logHmmm("[PusherManager] Can't subscribe to Pusher channel without Pusher client");
        return false;
    }
    if (pusher_->connectionState() != ConnectionState::connected) {
        DAVOLogManager::logHmmm(
            "[PusherManager] Can't subscribe to Pusher channel without Pusher connection");
        return false;
    }
    // The name is not compared: one confirmed subscription blocks a channel of any other name
    // until unsubscribe is called.
    if (privateChannel_ && privateChannel_->subscribed()) {
        DAVOLogManager::logAlert(
            "[PusherManager] We are already subscribed to this channel. We should unsubscribe first.");
        return false;
    }
    privateChannel_ = pusher_->subscribe(channelName);
    delegate_->subscriptionSuccessCallback = successCallback;
    delegate_->subscriptionErrorCallback = errorCallback;
    return true;
}

bool PusherManager::bind(const std::string& eventName, const ScriptValue& callback) {
    if (!privateChannel_ || !privateChannel_->subscribed()) {
        DAVOLogManager::logAlert("[PusherManager] Can't bind event " + eventName +
                                 " because we are not subscribed.");
        return false;
    }
    DAVOLogManager::logInfo("[PusherManager] Binding channel event: " + eventName);
    // The closure holds its own copies of the name and function because events arrive after bind
    // has returned. It does not capture the manager.
    privateChannel_->bind(eventName, [eventName, callback](const PusherEvent& event) {
        handleEvent(event, eventName, callback);
    });
    return true;
}

void PusherManager::handleEvent(const PusherEvent& event, const std::string& eventName,
                                const ScriptValue& callback) {
    DAVOLogManager::logInfo("[PusherManager] Handling Push for event: " + eventName);
    // An event without data gives the script the text "{}", so it still receives an argument it
    // can parse as JSON.
    VAVIVE::callFunction(callback, {event.data.value_or(Value("{}"))});
}

bool PusherManager::unsubscribe(const std::string& channelName) {
    DAVOLogManager::logInfo("[PusherManager] Unsubscribing to Pusher Channel: " + channelName);
    if (pusher_) pusher_->unsubscribe(channelName);
    privateChannel_.reset();
    delegate_->subscriptionSuccessCallback = ScriptValue();
    delegate_->subscriptionErrorCallback = ScriptValue();
    return true;
}

bool PusherManager::isSubscribed(const std::string& channelName) const {
    if (!privateChannel_ || !privateChannel_->subscribed()) return false;
    // While "private-a" is the subscribed channel, asking for "private-b" gives false.
    return privateChannel_->name() == channelName;
}

bool PusherManager::disconnect() {
    DAVOLogManager::logInfo("[PusherManager] Disconnecting from Pusher...");
    // The client is kept with its options, so a later connect can start it again.
    if (pusher_) pusher_->disconnect();
    delegate_->connectionSuccessCallback = ScriptValue();
    return true;
}
