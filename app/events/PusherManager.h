#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/events/PusherManagerDelegate.h"
#include "app/runtime/ScriptValue.h"
#include "platform/realtime/Pusher.h"
#include "platform/realtime/PusherChannel.h"

// Owns the process's one realtime client and at most one channel for the scripts: connects,
// subscribes, binds channel events to script functions and reports outcomes back to them.
// Settings: the app's configuration of the realtime service (AppConfiguration: its application
// key, host, port and CA file). Main thread only.
class PusherManager {
public:
    enum class Status { CONNECTED, DISCONNECTED, UNSUBSCRIBED };
    static std::string rawValue(Status status);
    // Exact text; any other gives none.
    static std::optional<Status> statusWithRawValue(const std::string& rawValue);

    // Made on first use, safely against concurrent first calls, and kept for the process.
    static PusherManager& shared();
    // Tests: drops the shared manager with its client, as a new process would start.
    static void resetShared();

    const std::shared_ptr<PusherManagerDelegate>& delegate() const { return delegate_; }
    const std::shared_ptr<PusherChannel>& privateChannel() const { return privateChannel_; }
    const std::shared_ptr<Pusher>& pusher() const { return pusher_; }
    std::string appKey() const;

    // YES when a connection attempt was started, NO when the client was not disconnected.
    bool connect(const ScriptValue& successCallback, const ScriptValue& alreadyConnectedCallback,
                 const std::string& authEndpoint);
    // YES when the subscribe request went to the client.
    bool subscribe(const ScriptValue& successCallback, const ScriptValue& errorCallback,
                   const std::string& channelName);
    bool bind(const std::string& eventName, const ScriptValue& callback);
    bool unsubscribe(const std::string& channelName);
    bool isSubscribed(const std::string& channelName) const;
    bool disconnect();

private:
    PusherManager();
    static void handleEvent(const PusherEvent& event, const std::string& eventName,
                            const ScriptValue& callback);

    std::shared_ptr<PusherManagerDelegate> delegate_;
    std::shared_ptr<PusherChannel> privateChannel_;
    std::shared_ptr<Pusher> pusher_;
};
