#pragma once

#include <string>
#include <string_view>

// The platform's upper-case form of a string, by the root locale's Unicode case mappings
// ("ß" gives "SS").
std::string NSStringUppercased(std::string_view text);
