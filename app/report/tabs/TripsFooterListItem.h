#pragma once

#include <cstdint>
#include <string>

#include "app/lists/BaseListItem.h"

// The band under the current trips ("footer"). The counts only size the band.
class TripsFooterListItem : public BaseListItem {
public:
    explicit TripsFooterListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string title() const;
    std::string subtitle() const;
    // False hides the icon and both texts; the band keeps its height.
    bool shouldShowFooterContent() const;
    std::int64_t numberOfInProgressReservations() const;
    std::int64_t numberOfUpComingReservations() const;

private:
    Value model_;
};
