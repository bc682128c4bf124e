#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A realtime service on 127.0.0.1 for tests: websockets over TLS with the given certificate,
// on a free port, with its own network thread. It greets each connection with a new socket
// id, answers "subscribe" (checking the signature of private channels against its key and
// secret), "ping" and "unsubscribe", and records every frame. Thread-safe.
class LocalWebSocketServer {
public:
    struct Frame {
        std::string socketId;  // of the connection that sent it
        std::string event;
        std::string channel;
        std::string text;  // the whole frame
    };

    LocalWebSocketServer(const std::string& certificatePEM, const std::string& keyPEM, std::string appKey,
                         std::string appSecret);
    ~LocalWebSocketServer();

    int port() const;

    // What a private channel's subscription must carry: the key, ":" and the hex HMAC-SHA256
    // of "<socket id>:<channel>" under the secret.
    static std::string signature(const std::string& appKey, const std::string& appSecret,
                                 const std::string& socketId, const std::string& channel);
    // Event data {"nonce", "ciphertext"} as JSON text, sealed with secretbox under the 32-byte key.
    static std::string sealed(const std::string& key, const std::string& plainText);

    // Signatures are checked against this secret from now on.
    void setAppSecret(std::string secret);
    void setAnswersPings(bool answers);

    // To the newest open connection: a frame {"event", "channel", "data"} (no "data" without
    // one), or any text.
    void sendEvent(const std::string& channel, const std::string& event,
                   const std::optional<std::string>& data);
    void sendText(const std::string& text);
    // One frame of the event for each data, written to the newest open connection at once.
    void sendEvents(const std::string& channel, const std::string& event,
                    const std::vector<std::string>& data);
    // Closes every open connection.
    void closeConnections();

    std::vector<Frame> frames() const;
    std::vector<Frame> framesOf(const std::string& event) const;
    std::vector<std::string> socketIds() const;  // one per greeted connection, in order
    int openConnections() const;
    // The request path of the last websocket upgrade.
    std::string lastPath() const;

    class Impl;

private:
    std::shared_ptr<Impl> impl_;
};
