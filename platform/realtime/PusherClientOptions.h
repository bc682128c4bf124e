#pragma once

#include <optional>
#include <string>

// How a realtime client is made. Only TLS connections are made: a client without it refuses
// to connect.
struct PusherClientOptions {
    // Private channels are authorised by a POST to this URL; without it they cannot subscribe.
    std::optional<std::string> authEndpoint;
    // Event data that is JSON reaches the handlers parsed.
    bool attemptToReturnJSONObject = true;
    bool autoReconnect = true;
    std::string host;
    // Without a port: 443.
    std::optional<int> port;
    // Without a path: "/app/" followed by the key.
    std::optional<std::string> path;
    bool useTLS = true;
    // A file of CA certificates trusted beside the system's store; none when empty.
    std::string caFile;
    // Sent with the authorisation request; none when empty.
    std::string userAgent;
    // Seconds without a frame from the server before the client pings it.
    double activityTimeout = 10.0;
    // Seconds the client waits for the answer to its ping before it drops the connection.
    double pongTimeout = 30.0;
};
