/*
 * Reads a reservation's texts out of the script data under fixed keys. Each call reads the data
 * again and nothing is cached.
 */
#include "app/report/tabs/ReservationListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::optional<std::string> ReservationListItem::title() const {
    return ScriptDataReader::optionalString(data(), "title");
}

std::optional<std::string> ReservationListItem::details() const {
    return ScriptDataReader::optionalString(data(), "details");
}

std::optional<std::string> ReservationListItem::time() const {
    return ScriptDataReader::optionalString(data(), "time");
}

// Unlike the optional texts, date and status return a plain string, so callers get no separate
// sign that the value was absent.
std::string ReservationListItem::date() const {
    return ScriptDataReader::requiredString(data(), "date");
}

std::string ReservationListItem::status() const {
    return ScriptDataReader::requiredString(data(), "status");
}

std::optional<std::string> ReservationListItem::reservationType() const {
    return ScriptDataReader::optionalString(data(), "reservationType");
}
