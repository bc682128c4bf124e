#pragma once

#include <string>

// A mailing address; empty fields are unknown.
struct CNPostalAddress {
    std::string street;
    std::string city;
    std::string state;
    std::string postalCode;
    std::string country;
};

// An address being written; the same fields, all settable.
using CNMutablePostalAddress = CNPostalAddress;
