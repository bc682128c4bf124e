#pragma once

#include "app/runtime/ScriptValue.h"
#include "platform/realtime/PusherDelegate.h"

// Hears the realtime client for PusherManager and turns its notifications into calls of the
// script functions the scripts handed over, with log lines. Main thread only.
class PusherManagerDelegate : public PusherDelegate {
public:
    ScriptValue connectionSuccessCallback;
    ScriptValue subscriptionSuccessCallback;
    ScriptValue subscriptionErrorCallback;

    void onConnectionStateChange(ConnectionState previous, ConnectionState current) override;
    void onDebugMessage(const std::string& message) override;
    void onSubscribed(const std::string& channelName) override;
    void onSubscriptionFailed(const std::string& channelName,
                              const std::optional<HTTPClient::Response>& response,
                              const std::optional<std::string>& data,
                              const std::optional<NSError>& error) override;
};
