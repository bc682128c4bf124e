/*
 * Looks each field up in the row's data by key on every call and keeps no copy of its own. All
 * five keys go through the "required" readers, so whatever fills the row must spell them exactly
 * as here.
 */
#include "app/report/tabs/TripsFooterListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string TripsFooterListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::string TripsFooterListItem::subtitle() const {
    return ScriptDataReader::requiredString(data(), "subtitle");
}

bool TripsFooterListItem::shouldShowFooterContent() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowFooterContent");
}

std::int64_t TripsFooterListItem::numberOfInProgressReservations() const {
    return ScriptDataReader::requiredInteger(data(), "numberOfInProgressReservations");
}

std::int64_t TripsFooterListItem::numberOfUpComingReservations() const {
    return ScriptDataReader::requiredInteger(data(), "numberOfUpComingReservations");
}
