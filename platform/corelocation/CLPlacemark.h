#pragma once

#include <optional>
#include <string>

// What the geocoder knows of a place; a field it does not know is absent.
struct CLPlacemark {
    std::optional<std::string> thoroughfare;           // the street, without the house number
    std::optional<std::string> locality;               // the city
    std::optional<std::string> administrativeArea;     // the state
    std::optional<std::string> subAdministrativeArea;  // the county
    std::optional<std::string> postalCode;
};
