#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The GPS page's distance row ("gps.distance"): the distance and its unit, both formatted by
// the scripts.
class GPSControllerDistanceListItem : public BaseListItem {
public:
    explicit GPSControllerDistanceListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string distanceTraveled() const;
    std::string distanceUnit() const;

private:
    Value model_;
};
