#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/realtime/PusherEvent.h"

// A channel of a realtime client, made by Pusher::subscribe. Channels named "private-..."
// are authorised by the client's endpoint; "private-encrypted-..." ones also carry a shared
// secret that opens their events' data. Main thread only.
class PusherChannel {
public:
    using Handler = std::function<void(const PusherEvent& event)>;

    explicit PusherChannel(std::string name);
    ~PusherChannel();
    PusherChannel(const PusherChannel&) = delete;
    PusherChannel& operator=(const PusherChannel&) = delete;

    const std::string& name() const { return name_; }
    bool subscribed() const { return subscribed_; }
    bool isPrivate() const;
    bool isEncrypted() const;

    // Adds a handler for the event name (every bind adds one; they run in the order bound).
    // Answers the handler's identifier.
    std::string bind(const std::string& eventName, Handler handler);

private:
    friend class Pusher;

    // Runs the handlers bound to the event's name. Data that an encrypted channel cannot open
    // reaches no handler; answers false then.
    bool handleEvent(const std::string& eventName, const Value* data, bool parseJSON);
    // The plain text of encrypted data {"nonce", "ciphertext"} (Base64), or none.
    std::optional<std::string> open(const Value& data) const;
    // Takes the Base64 of a 32-byte key; answers false (keeping none) for anything else.
    bool setSharedSecret(const std::string& base64);
    void forgetSharedSecret();
    // Forgets the subscription: flag, pending request, secret; `dropHandlers` also the handlers.
    void reset(bool dropHandlers);

    std::string name_;
    bool subscribed_ = false;
    // A subscription request in flight (authorisation, then the server's answer).
    RunLoop::WorkToken pending_;
    std::uint64_t nextHandler_ = 1;
    // Event, (id, handler). Shared, so that an event holds the handlers it goes to while they
    // run, whatever they bind or drop, without copying them.
    std::vector<std::pair<std::string, std::pair<std::string, std::shared_ptr<const Handler>>>> handlers_;
    std::optional<std::string> sharedSecret_;
};
