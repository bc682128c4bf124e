#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Value.h"

// One event that arrived on a channel.
struct PusherEvent {
    std::string eventName;
    std::string channelName;
    // The event's data (decrypted on an encrypted channel): parsed when it is JSON and the
    // client parses payloads, else its text; none when the event carried no data.
    std::optional<Value> data;
};
