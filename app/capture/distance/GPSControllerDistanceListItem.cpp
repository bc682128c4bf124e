/*
 * Reads the row's two texts from its script data at each call, keeping no copy of them.
 */
#include "app/capture/distance/GPSControllerDistanceListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string GPSControllerDistanceListItem::distanceTraveled() const {
    return ScriptDataReader::requiredString(data(), "distanceTraveled");
}

std::string GPSControllerDistanceListItem::distanceUnit() const {
    return ScriptDataReader::requiredString(data(), "distanceUnit");
}
