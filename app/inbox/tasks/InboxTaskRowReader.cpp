/*
 * Turns one loosely typed row into typed values and remembers whether a read failed. Every getter
 * goes through valueOf, which checks presence and kind, and each failure ends in reject, which
 * sets the one flag. After that the getters return nothing, so a caller can read all its keys in a
 * row and ask isMalformed once, before it uses the results.
 */
#include "app/inbox/tasks/InboxTaskRowReader.h"

#include <cmath>

#include "app/runtime/DAVOLogManager.h"
#include "platform/foundation/NSURL.h"

namespace {
// 2^63: the first whole number an int64 cannot hold.
constexpr double kInt64Limit = 9223372036854775808.0;
}  // namespace

InboxTaskRowReader::InboxTaskRowReader(std::string taskType, const Value& row)
    : taskType_(std::move(taskType)), row_(row) {
    if (!row_.isDictionary()) reject("row");
}

// The pointer returned here, like the array from dictionaries, belongs to row_ and must not
// outlive the reader.
const Value* InboxTaskRowReader::valueOf(std::string_view key, bool (Value::*isKind)() const) {
    if (malformed_) return nullptr;
    const Value* value = row_.find(key);
    if (!value || !(value->*isKind)()) {
        reject(key);
        return nullptr;
    }
    return value;
}

std::optional<std::string> InboxTaskRowReader::string(std::string_view key) {
    const Value* value = valueOf(key, &Value::isString);
    if (!value) return std::nullopt;
    return value->asString();
}

std::optional<std::int64_t> InboxTaskRowReader::integer(std::string_view key) {
    const Value* value = valueOf(key, &Value::isNumber);
    if (!value) return std::nullopt;
    if (value->isInteger()) return value->asInt64();
    double number = value->asDouble();
    // The lower bound is included because -2^63 fits an int64, the upper is not because 2^63 does
    // not. So 3.0 gives 3, while 3.5, NaN and 2^63 are rejected before the cast.
    if (std::isfinite(number) && std::trunc(number) == number && number >= -kInt64Limit &&
        number < kInt64Limit)
        return static_cast<std::int64_t>(number);
    reject(key);
    return std::nullopt;
}

std::shared_ptr<NSURL> InboxTaskRowReader::url(std::string_view key) {
    auto text = string(key);
    if (!text) return nullptr;
    auto parsed = NSURL::URLWithString(*text);
    if (!parsed) reject(key);
    return parsed;
}

const Value::Array* InboxTaskRowReader::dictionaries(std::string_view key) {
    const Value* value = valueOf(key, &Value::isArray);
    if (!value) return nullptr;
    // An empty list passes; a single entry of another kind rejects the whole list.
    for (const Value& entry : value->asArray()) {
        if (entry.isDictionary()) continue;
        reject(key);
        return nullptr;
    }
    return &value->asArray();
}

void InboxTaskRowReader::reject(std::string_view key) {
    if (malformed_) return;
    malformed_ = true;
    DAVOLogManager::logInfo(taskType_ + " task: no valid \"" + std::string(key) +
                            "\", the entry is left out");
}
