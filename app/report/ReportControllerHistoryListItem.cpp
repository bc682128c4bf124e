/*
 * Answers for one history row by looking values up in its script data, caching nothing. Absent
 * optional values become an empty text, false or no array, so callers can use the texts and flags
 * without a check. The avatar, action name, automatic flag, creation time and first-item flag go
 * through the required readers instead.
 */
#include "app/report/ReportControllerHistoryListItem.h"

#include "app/runtime/ScriptDataReader.h"

namespace {
// A value of another kind counts as missing, while an empty array is still returned as an array.
// The result is a copy, so the caller may keep it after the row model is gone.
std::optional<Value::Array> optionalArray(const Value& data, std::string_view key) {
    const Value* value = data.find(key);
    if (!value || !value->isArray()) return std::nullopt;
    return value->asArray();
}
}  // namespace

std::string ReportControllerHistoryListItem::shortCreated() const {
    return ScriptDataReader::optionalString(data(), "shortCreated").value_or("");
}

std::string ReportControllerHistoryListItem::createdFormatted() const {
    return ScriptDataReader::optionalString(data(), "createdFormatted").value_or("");
}

std::optional<Value::Array> ReportControllerHistoryListItem::message() const {
    return optionalArray(data(), "message");
}

std::optional<Value::Array> ReportControllerHistoryListItem::person() const {
    return optionalArray(data(), "person");
}

std::string ReportControllerHistoryListItem::avatar() const {
    return ScriptDataReader::requiredString(data(), "avatar");
}

bool ReportControllerHistoryListItem::isGrouped() const {
    return ScriptDataReader::optionalBool(data(), "isGrouped").value_or(false);
}

bool ReportControllerHistoryListItem::isChat() const {
    return ScriptDataReader::optionalBool(data(), "isChat").value_or(false);
}

std::string ReportControllerHistoryListItem::actionName() const {
    return ScriptDataReader::requiredString(data(), "actionName");
}

bool ReportControllerHistoryListItem::automatic() const {
    return ScriptDataReader::requiredBool(data(), "automatic");
}

std::string ReportControllerHistoryListItem::created() const {
    return ScriptDataReader::requiredString(data(), "created");
}

bool ReportControllerHistoryListItem::isFirstItem() const {
    return ScriptDataReader::requiredBool(data(), "isFirstItem");
}
