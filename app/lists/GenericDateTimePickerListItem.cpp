/*
 * Reads the picker row's labels, values and change callback from data() on each call. The date,
 * the time and the combined value are three separate required strings, and nothing here derives
 * one from another.
 */
#include "app/lists/GenericDateTimePickerListItem.h"

#include "app/runtime/ScriptDataReader.h"

Value GenericDateTimePickerListItem::onDateChangedCallback() const {
    return ScriptDataReader::function(data(), "onDateChangedCallback");
}

std::string GenericDateTimePickerListItem::dateLabel() const {
    return ScriptDataReader::requiredString(data(), "dateLabel");
}

std::string GenericDateTimePickerListItem::timeLabel() const {
    return ScriptDataReader::requiredString(data(), "timeLabel");
}

// Plain text as the model gives it; no parsing or time zone is applied here.
std::string GenericDateTimePickerListItem::date() const {
    return ScriptDataReader::requiredString(data(), "date");
}

std::string GenericDateTimePickerListItem::time() const {
    return ScriptDataReader::requiredString(data(), "time");
}

std::string GenericDateTimePickerListItem::dateTime() const {
    return ScriptDataReader::requiredString(data(), "dateTime");
}
