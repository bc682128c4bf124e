#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The attendee row ("expense.attendee").
class ExpenseControllerAttendeeTrackingListItem : public BaseListItem {
public:
    explicit ExpenseControllerAttendeeTrackingListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string title() const;
    // Attendee dictionaries ("name", "avatarURL"), in display order.
    Value::Array attendees() const;
    std::optional<std::string> costPerAttendee() const;
    // A script function, or null.
    Value hasPillOverflowCallback() const;

private:
    Value model_;
};
