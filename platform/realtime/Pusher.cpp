/*
 * Keeps one websocket connection to a realtime server alive and its channels subscribed. Opening
 * leads to a greeting with a socket id, which sends out the known channels and only then reports
 * the client connected; private channels first fetch an authorization over HTTP for that socket
 * id. Every frame restarts a silence timer that ends in a ping, and a missing pong counts as a
 * lost connection. A loss goes through handleClose, which clears the connection's state and either
 * ends disconnected or schedules a retry with a growing delay. Callbacks hold the client weakly
 * and check that their connection is still the current one.
 */
#include "platform/realtime/Pusher.h"

#include <algorithm>
#include <vector>

#include "platform/foundation/SystemLog.h"
#include "platform/foundation/Value.h"
#include "platform/network/HTTPClient.h"
#include "platform/realtime/SodiumLibrary.h"
#include "platform/realtime/WebSocketConnection.h"

namespace {
constexpr const char* kErrorDomain = "PusherErrorDomain";
constexpr double kLongestReconnectDelay = 30;

constexpr int kDefaultPort = 443;

// Data in a frame is JSON text or the value itself.
std::optional<Value> objectOf(const Value* data) {
    // Text holding an object and the object itself give the same result. Missing data, another
    // type, broken JSON and JSON that is not an object all give nullopt.
    if (!data) return std::nullopt;
    if (data->isDictionary()) return *data;
    if (!data->isString()) return std::nullopt;
    auto parsed = Value::parseJSON(data->asString());
    if (!parsed || !parsed->isDictionary()) return std::nullopt;
    return parsed;
}

std::optional<std::string> textAt(const Value& object, std::string_view key) {
    const Value* value = object.find(key);
    if (!value || !value->isString()) return std::nullopt;
    return value->asString();
}
}  // namespace

Pusher::Pusher(std::string key, PusherClientOptions options)
    : key_(std::move(key)),
      options_(std::move(options)),
      http_(
          std::make_shared<HTTPClient>(HTTPClient::Configuration{"realtime-auth", 60, options_.userAgent})) {
    // Only logged: the client is still made and can connect.
    if (!SodiumLibrary::shared()) SystemLog::write("Realtime: the crypto library could not start");
}

Pusher::~Pusher() {
    cancelTimers();
    // cancelTimers leaves the reconnect timer out, so it is cancelled separately here.
    RunLoop::main().cancel(reconnectTimer_);
    if (connection_) connection_->close();
}

void Pusher::connect() {
    // Works from the disconnected state only. While reconnecting, a call neither shortens the wait
    // nor resets the attempt count.
    if (state_ != ConnectionState::disconnected) return;
    if (!options_.useTLS) {
        debug("Refusing to connect without TLS");
        return;
    }
    // No later attempt would fare better: the client stays disconnected instead of retrying.
    if (auto reason = WebSocketConnection::unavailableReason()) {
        SystemLog::write("Realtime: cannot connect: " + *reason);
        debug("Cannot connect: " + *reason);
        return;
    }
    reconnectAttempts_ = 0;
    setState(ConnectionState::connecting);
    openConnection();
}

void Pusher::openConnection() {
    WebSocketConnection::Endpoint endpoint{options_.host, options_.port.value_or(kDefaultPort),
                                           options_.path.value_or("/app/" + key_), options_.caFile};
    debug("Connecting to " + endpoint.host + ":" + std::to_string(endpoint.port));
    // Each connection gets its own number, and its callbacks act only while that number is
    // current. If connection 3 is replaced by 4, a late close from 3 is ignored instead of tearing
    // down 4.
    std::uint64_t generation = ++generation_;
    // The client must be owned by a shared_ptr; otherwise this pointer is empty and no callback
    // ever reaches it.
    std::weak_ptr<Pusher> weak = weak_from_this();
    auto current = [weak, generation]() -> std::shared_ptr<Pusher> {
        auto self = weak.lock();
        return self && self->generation_ == generation ? self : nullptr;
    };
    // Held until the greeting arrives or the connection closes, whichever comes first.
    handshake_ = RunLoop::main().holdBackgroundWork();
    connection_ =
        WebSocketConnection::open(endpoint, {[current] {
                                                 if (auto self = current())
                                                     self->debug("Websocket open, waiting for the greeting");
                                             },
                                             [current](const std::string& text) {
                                                 if (auto self = current()) self->handleMessage(text);
                                             },
                                             [current](const std::string& reason) {
                                                 if (auto self = current()) self->handleClose(reason);
                                             }});
}

void Pusher::handleMessage(const std::string& text) {
    if (state_ == ConnectionState::disconnecting) return;  // what arrives while closing is of no use
    // Done before parsing, because even an unreadable frame shows that the connection is alive.
    restartActivityTimer();
    auto frame = Value::parseJSON(text);
    if (!frame || !frame->isDictionary()) {
        debug("Ignoring a frame that is not a JSON object");
        return;
    }
    std::string event = textAt(*frame, "event").value_or("");
    std::optional<std::string> channelName = textAt(*frame, "channel");
    const Value* data = frame->find("data");
    std::shared_ptr<PusherChannel> channel;
    if (channelName) {
        auto it = channels_.find(*channelName);
        if (it != channels_.end()) channel = it->second;
    }

    // Protocol events are matched first and never reach a channel's handleEvent. Other events need
    // a known, subscribed channel; the rest are dropped silently.
    if (event == "connection_established") {
        handleGreeting(data);
    } else if (event == "pong") {
        debug("Received pong");
    } else if (event == "ping") {
        sendFrame("pong", std::nullopt, nullptr);
    } else if (event == "subscription_succeeded") {
        // Counts only while an answer is awaited, so a confirmation for a channel since removed,
        // or a repeated one, changes nothing. pending_ is both that mark and the hold on
        // background work.
        if (!channel || !channel->pending_) return;
        channel->subscribed_ = true;
        channel->pending_.reset();
        debug("Subscribed to " + channel->name());
        if (auto delegate = delegate_.lock()) delegate->onSubscribed(channel->name());
    } else if (event == "subscription_error") {
        if (!channel || !channel->pending_) return;
        failSubscription(channel, std::nullopt, std::nullopt,
                         "The server refused the subscription to " + channel->name());
    } else if (channel && channel->subscribed()) {
        if (!channel->handleEvent(event, data, options_.attemptToReturnJSONObject)) {
            std::string line = "Realtime: dropped event " + event + " on " + channel->name() +
                               ": its data could not be decrypted";
            SystemLog::write(line);
            debug(line);
        }
    }
}

void Pusher::handleGreeting(const Value* data) {
    auto greeting = objectOf(data);
    std::optional<std::string> socketId = greeting ? textAt(*greeting, "socket_id") : std::nullopt;
    if (!socketId || socketId->empty()) {
        debug("The greeting carries no socket id");
        // Without a socket id private channels could not be authorized, so the connection is given
        // up. The attempt count is not reset here, and the retry delay keeps growing.
        if (connection_) connection_->close();
        return;
    }
    socketId_ = socketId;
    handshake_.reset();
    // Reset on the greeting and not when the socket opens, so a server that accepts connections
    // but never greets still meets growing delays.
    reconnectAttempts_ = 0;
    debug("Connection established with socket id " + *socketId_);
    // Channels go out again before anyone hears of the connection, so that a subscribe made in
    // answer to it is not sent twice.
    std::vector<std::shared_ptr<PusherChannel>> channels;
    // Loops over a copy, because sending a subscription calls the delegate, which may subscribe or
    // unsubscribe and so change channels_ in the middle of the loop.
    for (const auto& [name, channel] : channels_) channels.push_back(channel);
    for (const auto& channel : channels) {
        if (!channel->subscribed() && !channel->pending_) sendSubscription(channel);
    }
    setState(ConnectionState::connected);
}

void Pusher::handleClose(const std::string& reason) {
    // The old connection's state is cleared before the delegate hears of the change, so a
    // disconnect() made in answer finds no connection and ends at once.
    connection_.reset();
    handshake_.reset();
    socketId_.reset();
    cancelTimers();
    // The channels stay in channels_, which is how the next greeting knows what to subscribe
    // again.
    for (const auto& [name, channel] : channels_) channel->reset(false);
    // A failed first attempt is handled like a later loss: with autoReconnect it goes from
    // connecting to reconnecting.
    if (state_ == ConnectionState::disconnecting || !options_.autoReconnect) {
        debug("Connection closed: " + reason);
        setState(ConnectionState::disconnected);
        return;
    }
    debug("Connection lost: " + reason);
    setState(ConnectionState::reconnecting);
    scheduleReconnect();
}

void Pusher::scheduleReconnect() {
    // The delay doubles with each failed attempt: 1, 2, 4, 8 and 16 s, then 32 cut to 30 s from
    // the sixth on. Capping the exponent at 5 also keeps the shift from overflowing after many
    // attempts.
    double delay =
        std::min(kLongestReconnectDelay, static_cast<double>(1 << std::min(reconnectAttempts_, 5)));
    ++reconnectAttempts_;
    debug("Reconnecting in " + std::to_string(static_cast<int>(delay)) + " s");
    std::weak_ptr<Pusher> weak = weak_from_this();
    reconnectTimer_ = RunLoop::main().after(delay, [weak] {
        auto self = weak.lock();
        // The state is checked again because the delegate may call disconnect() on hearing
        // "reconnecting", before this timer exists to be cancelled.
        if (!self || self->state_ != ConnectionState::reconnecting) return;
        self->reconnectTimer_ = 0;
        // The state stays reconnecting during the retry; only the greeting turns it to connected.
        self->openConnection();
    });
}

void Pusher::disconnect() {
    switch (state_) {
        case ConnectionState::disconnected:
        case ConnectionState::disconnecting:
            return;
        case ConnectionState::reconnecting:
            // Between attempts there is no socket to close, so cancelling the timer is enough.
            // With a retry already under way, connection_ is set and must be closed like any
            // other.
            if (!connection_) {
                RunLoop::main().cancel(reconnectTimer_);
                reconnectTimer_ = 0;
                setState(ConnectionState::disconnected);
                return;
            }
            break;
        case ConnectionState::connecting:
        case ConnectionState::connected:
            break;
    }
    setState(ConnectionState::disconnecting);
    cancelTimers();
    // Takes a new hold, as the greeting released the first one. handleClose lets it go and
    // completes the move to disconnected.
    handshake_ = RunLoop::main().holdBackgroundWork();
    connection_->close();
}

void Pusher::setState(ConnectionState state) {
    if (state == state_) return;
    ConnectionState previous = state_;
    // Stored before the delegate is told, so a call it makes from the callback already sees the
    // new state. Setting the same state again reports nothing.
    state_ = state;
    if (auto delegate = delegate_.lock()) delegate->onConnectionStateChange(previous, state);
}

void Pusher::debug(const std::string& message) const {
    if (auto delegate = delegate_.lock()) delegate->onDebugMessage(message);
}

std::shared_ptr<PusherChannel> Pusher::subscribe(const std::string& channelName) {
    auto& channel = channels_[channelName];
    if (!channel) channel = std::make_shared<PusherChannel>(channelName);
    auto answer = channel;
    // In other states the channel is only registered, and the next greeting sends it. Asking again
    // for a subscribed or pending channel returns the same object and sends nothing.
    if (state_ == ConnectionState::connected && !channel->subscribed() && !channel->pending_) {
        sendSubscription(channel);
    }
    return answer;
}

void Pusher::unsubscribe(const std::string& channelName) {
    auto it = channels_.find(channelName);
    if (it == channels_.end()) return;
    auto channel = it->second;
    channels_.erase(it);
    // Read before the reset below. A pending channel counts too, since its subscribe frame may
    // already be with the server.
    bool wasSubscribed = channel->subscribed() || channel->pending_;
    channel->reset(true);
    if (wasSubscribed && state_ == ConnectionState::connected) sendFrame("unsubscribe", channelName, nullptr);
}

void Pusher::sendSubscription(const std::shared_ptr<PusherChannel>& channel) {
    // Marked pending before anything is sent, so that a second subscribe in the meantime does not
    // send it twice and the server's answer is accepted.
    channel->pending_ = RunLoop::main().holdBackgroundWork();
    debug("Subscribing to " + channel->name());
    if (channel->isPrivate()) {
        authorize(channel);
    } else {
        sendFrame("subscribe", channel->name(), nullptr);
    }
}

void Pusher::authorize(const std::shared_ptr<PusherChannel>& channel) {
    if (!options_.authEndpoint || options_.authEndpoint->empty()) {
        failSubscription(channel, std::nullopt, std::nullopt,
                         "No authorization endpoint for private channels");
        return;
    }
    HTTPClient::Request request;
    request.method = HTTPClient::Method::POST;
    request.url = *options_.authEndpoint;
    request.encoding = HTTPClient::BodyEncoding::FormURLEncoded;
    request.fields = {{"socket_id", socketId_.value_or("")}, {"channel_name", channel->name()}};
    std::weak_ptr<Pusher> weak = weak_from_this();
    std::weak_ptr<PusherChannel> weakChannel = channel;
    // The socket id the request was made for. After a reconnect the client has another one, and an
    // answer for the old id is dropped by the comparison below.
    std::optional<std::string> socketId = socketId_;
    http_->dataTask(
        std::move(request), [weak, weakChannel, socketId](const auto&, const HTTPClient::Response& response,
                                                          const std::optional<HTTPClient::Error>& error) {
            auto self = weak.lock();
            auto channel = weakChannel.lock();
            // An answer for a connection or a channel that is gone is of no use.
            if (!self || !channel || !channel->pending_ || self->socketId_ != socketId) return;
            if (error) {
                std::optional<HTTPClient::Response> answered;
                std::optional<std::string> body;
                // A status of 0 means no HTTP answer came, so the delegate gets neither response
                // nor body. A 403 passes both on, with "The authorization endpoint answered 403".
                if (response.statusCode != 0) {
                    answered = response;
                    body = response.body;
                }
                std::string description =
                    error->code == HTTPClient::Error::Code::BadStatus
                        ? "The authorization endpoint answered " + std::to_string(response.statusCode)
                        : "The authorization request failed: " + error->description;
                self->failSubscription(channel, answered, body, description);
                return;
            }
            auto answer = Value::parseJSON(response.body);
            std::optional<std::string> auth =
                answer && answer->isDictionary() ? textAt(*answer, "auth") : std::nullopt;
            if (!auth) {
                self->failSubscription(channel, response, std::nullopt,
                                       "The authorization answer could not be read");
                return;
            }
            Value::Dictionary data{{"auth", *auth}};
            // The secret is given to the channel before the subscribe frame goes out, so it is in
            // place when the first events arrive. It stays on the device: the frame carries only
            // the auth text.
            if (channel->isEncrypted()) {
                std::optional<std::string> secret = textAt(*answer, "shared_secret");
                if (!secret || !channel->setSharedSecret(*secret)) {
                    self->failSubscription(channel, response, std::nullopt,
                                           "The authorization answer carries no usable shared secret");
                    return;
                }
            }
            Value payload(std::move(data));
            self->sendFrame("subscribe", channel->name(), &payload);
        });
}

void Pusher::failSubscription(const std::shared_ptr<PusherChannel>& channel,
                              const std::optional<HTTPClient::Response>& response,
                              const std::optional<std::string>& body, const std::string& description) {
    // The channel is not removed from channels_, so the next greeting considers it again, as does
    // another subscribe call.
    channel->reset(false);
    debug("Subscription to " + channel->name() + " failed");
    if (auto delegate = delegate_.lock()) {
        delegate->onSubscriptionFailed(channel->name(), response, body,
                                       NSError(kErrorDomain, 1, description));
    }
}

void Pusher::sendFrame(const std::string& event, const std::optional<std::string>& channel,
                       const Value* data) {
    // With no connection the frame is dropped and not queued; channels are caught up by the next
    // greeting instead.
    if (!connection_) return;
    Value::Dictionary frame{{"event", event}};
    if (channel) frame.set("channel", *channel);
    if (data) frame.set("data", *data);
    connection_->send(Value(std::move(frame)).toJSON());
}

void Pusher::restartActivityTimer() {
    // A frame proves the connection alive: no pong is awaited any more, and the silence starts
    // again. A burst of frames moves the one timer instead of making one a frame.
    if (pongTimer_) RunLoop::main().cancel(pongTimer_);
    pongTimer_ = 0;
    // When the timer can no longer be moved, a new one is made below.
    if (activityTimer_ && RunLoop::main().postpone(activityTimer_, options_.activityTimeout)) return;
    std::weak_ptr<Pusher> weak = weak_from_this();
    activityTimer_ = RunLoop::main().after(options_.activityTimeout, [weak] {
        if (auto self = weak.lock()) {
            self->activityTimer_ = 0;
            self->sendPing();
        }
    });
}

void Pusher::sendPing() {
    // Outside the connected state no ping goes out and no timer is left running; the next frame
    // starts one again.
    if (state_ != ConnectionState::connected) return;
    debug("Sending ping");
    sendFrame("ping", std::nullopt, nullptr);
    std::weak_ptr<Pusher> weak = weak_from_this();
    // activityTimer_ is 0 by now and only a frame sets it again, so pings do not pile up while
    // this one waits for its answer.
    pongTimer_ = RunLoop::main().after(options_.pongTimeout, [weak] {
        auto self = weak.lock();
        if (!self || !self->connection_) return;
        self->pongTimer_ = 0;
        // The connection is dead: drop it at once and go on as after any drop.
        self->connection_->close();
        // Makes the old connection's callbacks stale, so its own close report cannot run
        // handleClose a second time after the direct call below.
        ++self->generation_;
        self->handleClose("no pong within " + std::to_string(static_cast<int>(self->options_.pongTimeout)) +
                          " s");
    });
}

void Pusher::cancelTimers() {
    RunLoop::main().cancel(activityTimer_);
    RunLoop::main().cancel(pongTimer_);
    // Zero means no timer, which is what restartActivityTimer tests before it moves or cancels
    // one.
    activityTimer_ = 0;
    pongTimer_ = 0;
}
