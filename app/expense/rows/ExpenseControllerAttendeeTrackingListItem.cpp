/*
 * Reads the attendee row's values from its model each time they are asked for and stores nothing
 * of its own. The attendee list comes back as an array in any case, empty if the reader returns
 * something else, so callers can loop over it unchecked.
 */
#include "app/expense/rows/ExpenseControllerAttendeeTrackingListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string ExpenseControllerAttendeeTrackingListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

Value::Array ExpenseControllerAttendeeTrackingListItem::attendees() const {
    Value list = ScriptDataReader::requiredArray(data(), "attendees");
    return list.isArray() ? list.asArray() : Value::Array{};
}

std::optional<std::string> ExpenseControllerAttendeeTrackingListItem::costPerAttendee() const {
    return ScriptDataReader::optionalString(data(), "costPerAttendee");
}

Value ExpenseControllerAttendeeTrackingListItem::hasPillOverflowCallback() const {
    return ScriptDataReader::function(data(), "hasPillOverflowCallback");
}
