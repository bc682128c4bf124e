/*
 * Maps script strings to enum members and back through one five-row table, searched in order both
 * ways. An unlisted text throws, while an unlisted member gives an empty view. A new member needs
 * its row here, or neither direction knows it.
 */
#include "app/hybrid/contacts/ContactFields.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
// 64-bit FNV-1a over the UTF-8 bytes.
constexpr std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        // The cast keeps a byte of 0x80 or more from being sign-extended into the upper bits of
        // the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

constexpr std::array<std::pair<std::string_view, ContactFields>, 5> kNames{{
    {"FIRST_NAME", ContactFields::FIRST_NAME},
    {"LAST_NAME", ContactFields::LAST_NAME},
    {"PHONE_NUMBERS", ContactFields::PHONE_NUMBERS},
    {"EMAIL_ADDRESSES", ContactFields::EMAIL_ADDRESSES},
    {"IMAGE_DATA", ContactFields::IMAGE_DATA},
}};
}  // namespace

ContactFields contactFieldsFromString(std::string_view text) {
    std::uint64_t hash = hashOf(text);
    // The hash picks the candidate; the bytes decide, so a colliding text never matches.
    for (const auto& [name, field] : kNames) {
        if (hashOf(name) == hash && name == text) return field;
    }
    throw std::invalid_argument("Cannot convert \"" + std::string(text) +
                                "\" to enum ContactFields - invalid value!");
}

std::string_view contactFieldsToString(ContactFields field) {
    for (const auto& [name, member] : kNames) {
        if (member == field) return name;
    }
    // Reached just for a number cast to the enum from outside its five members.
    return "";
}
