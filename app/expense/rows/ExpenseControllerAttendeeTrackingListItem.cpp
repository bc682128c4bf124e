#include "app/expense/rows/ExpenseControllerAttendeeTrackingListItem.h"

#include "app/lists/ListItemReader.h"

std::string ExpenseControllerAttendeeTrackingListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

Value::Array ExpenseControllerAttendeeTrackingListItem::attendees() const {
    Value list = ListItemReader::requiredArray(data(), "attendees");
    return list.isArray() ? list.asArray() : Value::Array{};
}

std::optional<std::string> ExpenseControllerAttendeeTrackingListItem::costPerAttendee() const {
    return ListItemReader::optionalString(data(), "costPerAttendee");
}

Value ExpenseControllerAttendeeTrackingListItem::hasPillOverflowCallback() const {
    return ListItemReader::function(data(), "hasPillOverflowCallback");
}
