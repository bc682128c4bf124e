#include "app/capture/distance/GPSControllerDistanceListItem.h"

#include "app/lists/ListItemReader.h"

std::string GPSControllerDistanceListItem::distanceTraveled() const {
    return ListItemReader::requiredString(data(), "distanceTraveled");
}

std::string GPSControllerDistanceListItem::distanceUnit() const {
    return ListItemReader::requiredString(data(), "distanceUnit");
}
