#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// One travel reservation of the trips list ("reservation"). The optional texts read as no value
// when absent or not a string.
class ReservationListItem : public BaseListItem {
public:
    explicit ReservationListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::optional<std::string> title() const;
    std::optional<std::string> details() const;
    std::optional<std::string> time() const;
    std::string date() const;
    // Colours the pill; shown capitalised.
    std::string status() const;
    // "reservation-flight", "reservation-hotel"…: chooses the kind icon and the thumbnail.
    std::optional<std::string> reservationType() const;

private:
    Value model_;
};
