#pragma once

#include <optional>
#include <string>

#include "platform/foundation/NSDate.h"

// A request that the system run the task of an identifier for a short refresh, not before
// the earliest begin date when one is given. Plain value.
class BGAppRefreshTaskRequest {
public:
    explicit BGAppRefreshTaskRequest(std::string identifier) : identifier_(std::move(identifier)) {}

    const std::string& identifier() const { return identifier_; }
    const std::optional<NSDate>& earliestBeginDate() const { return earliestBeginDate_; }
    void setEarliestBeginDate(std::optional<NSDate> date) { earliestBeginDate_ = date; }

private:
    std::string identifier_;
    std::optional<NSDate> earliestBeginDate_;
};
