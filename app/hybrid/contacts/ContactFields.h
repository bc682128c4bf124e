#pragma once

#include <cstdint>
#include <string_view>

// The fields of a contact the scripts may ask for, by their script strings.
enum class ContactFields : std::int32_t {
    FIRST_NAME = 0,
    LAST_NAME = 1,
    PHONE_NUMBERS = 2,
    EMAIL_ADDRESSES = 3,
    IMAGE_DATA = 4,
};

// The member whose string is exactly `text` (case-sensitive); throws std::invalid_argument
// "Cannot convert "<text>" to enum ContactFields - invalid value!" for any other text.
ContactFields contactFieldsFromString(std::string_view text);
std::string_view contactFieldsToString(ContactFields field);
