#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/RunLoop.h"
#include "platform/realtime/ConnectionState.h"
#include "platform/realtime/PusherChannel.h"
#include "platform/realtime/PusherClientOptions.h"
#include "platform/realtime/PusherDelegate.h"

class WebSocketConnection;

// The realtime channel client: one websocket to the service, channels subscribed by name,
// events bound to handlers. Frames are JSON objects {"event", "channel", "data"}; the server
// greets with "connection_established" and the socket id. Private channels are authorised by
// a POST of the socket id and channel name to the endpoint, which answers {"auth"} (and for
// encrypted channels {"shared_secret"}, Base64 of 32 bytes). After the activity timeout of
// silence the client pings; without a pong it drops the connection. With automatic reconnect
// it reconnects after 1, 2, 4 ... up to 30 seconds and subscribes its channels again. Timers run
// on the main run loop's clock. Made with std::make_shared; main thread only.
class Pusher : public std::enable_shared_from_this<Pusher> {
public:
    Pusher(std::string key, PusherClientOptions options);
    ~Pusher();
    Pusher(const Pusher&) = delete;
    Pusher& operator=(const Pusher&) = delete;

    std::shared_ptr<PusherDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<PusherDelegate> delegate) { delegate_ = std::move(delegate); }

    const std::string& key() const { return key_; }
    const PusherClientOptions& options() const { return options_; }
    ConnectionState connectionState() const { return state_; }
    // The server's id of the current connection; none until it greets.
    const std::optional<std::string>& socketId() const { return socketId_; }

    // From disconnected only; the outcome arrives through the delegate.
    void connect();
    void disconnect();

    // The channel of that name, made on first use; its subscription goes out now when connected,
    // else once the connection is up.
    std::shared_ptr<PusherChannel> subscribe(const std::string& channelName);
    // Drops the channel and its handlers; a later subscribe to the name starts clean.
    void unsubscribe(const std::string& channelName);

private:
    void openConnection();
    void handleMessage(const std::string& text);
    void handleGreeting(const Value* data);
    void handleClose(const std::string& reason);
    void setState(ConnectionState state);
    void debug(const std::string& message) const;

    void sendSubscription(const std::shared_ptr<PusherChannel>& channel);
    void authorize(const std::shared_ptr<PusherChannel>& channel);
    void sendFrame(const std::string& event, const std::optional<std::string>& channel, const Value* data);
    void failSubscription(const std::shared_ptr<PusherChannel>& channel,
                          const std::optional<HTTPClient::Response>& response,
                          const std::optional<std::string>& body, const std::string& description);

    void restartActivityTimer();
    void sendPing();
    void cancelTimers();
    void scheduleReconnect();

    std::string key_;
    PusherClientOptions options_;
    std::weak_ptr<PusherDelegate> delegate_;
    ConnectionState state_ = ConnectionState::disconnected;
    std::optional<std::string> socketId_;
    std::shared_ptr<WebSocketConnection> connection_;
    // Notifications of an earlier connection are ignored.
    std::uint64_t generation_ = 0;
    // Opening (until the greeting) and closing count as background work.
    RunLoop::WorkToken handshake_;
    std::map<std::string, std::shared_ptr<PusherChannel>> channels_;
    std::shared_ptr<HTTPClient> http_;

    RunLoop::TimerID activityTimer_ = 0;
    RunLoop::TimerID pongTimer_ = 0;
    RunLoop::TimerID reconnectTimer_ = 0;
    int reconnectAttempts_ = 0;
};
