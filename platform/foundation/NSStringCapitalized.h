#pragma once

#include <string>
#include <string_view>

// The platform's capitalised form of a string: the first letter of every word upper case, every
// other letter lower case ("on HOLD" gives "On Hold"). Words are found by the Unicode word
// rules; the case mappings are the root locale's.
std::string NSStringCapitalized(std::string_view text);
