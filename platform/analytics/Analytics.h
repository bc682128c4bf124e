#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

// The analytics half of the SDK, as a recorder: named events with their parameters and the
// analytics user id are kept in the order they came, so that they can be read back.
class Analytics {
public:
    struct Event {
        std::string name;
        Value parameters;  // a dictionary with text keys
    };

    static Analytics& shared();

    void logEvent(const std::string& name, const Value& parameters);
    void setUserID(const std::string& userID);

    std::vector<Event> events() const;
    std::optional<std::string> userID() const;

    // Forgets everything recorded (tests).
    void reset();

private:
    Analytics() = default;

    mutable std::mutex mutex_;
    std::vector<Event> events_;
    std::optional<std::string> userID_;
};
