#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/hybrid/contacts/StringHolder.h"

// One address-book entry with the fields a read asked for; the others are absent.
struct Contact {
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::vector<StringHolder>> phoneNumbers;
    std::optional<std::vector<StringHolder>> emailAddresses;
    std::optional<std::string> imageData;  // the path of the photo's file
};
