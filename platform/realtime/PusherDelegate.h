#pragma once

#include <optional>
#include <string>

#include "platform/foundation/NSError.h"
#include "platform/network/HTTPClient.h"
#include "platform/realtime/ConnectionState.h"

// Hears a realtime client. Every notification arrives on the main thread.
class PusherDelegate {
public:
    virtual ~PusherDelegate() = default;

    virtual void onConnectionStateChange(ConnectionState previous, ConnectionState current) {}
    // What the client is doing, for people reading a debug log; never holds a secret.
    virtual void onDebugMessage(const std::string& message) {}
    virtual void onSubscribed(const std::string& channelName) {}
    // The authorisation's response and body when the endpoint answered; the error names no
    // secret and no query.
    virtual void onSubscriptionFailed(const std::string& channelName,
                                      const std::optional<HTTPClient::Response>& response,
                                      const std::optional<std::string>& data,
                                      const std::optional<NSError>& error) {}
};
