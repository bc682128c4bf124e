#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Value.h"

class NSURL;

// Reads the keys a table task needs from one row of its data. The first key that is missing or
// holds another kind is logged at info level, naming the task type and the key, and the row
// counts as malformed: the task leaves it out and shows the others.
class InboxTaskRowReader {
public:
    InboxTaskRowReader(std::string taskType, const Value& row);

    std::optional<std::string> string(std::string_view key);
    // An integer, or a whole number inside the signed 64-bit range.
    std::optional<std::int64_t> integer(std::string_view key);
    // A text that parses as a URL.
    std::shared_ptr<NSURL> url(std::string_view key);
    // A list of dictionaries.
    const Value::Array* dictionaries(std::string_view key);

    bool isMalformed() const { return malformed_; }

private:
    const Value* valueOf(std::string_view key, bool (Value::*isKind)() const);
    void reject(std::string_view key);

    std::string taskType_;
    Value row_;  // a copy (values share their contents): callers may pass a temporary
    bool malformed_ = false;
};
