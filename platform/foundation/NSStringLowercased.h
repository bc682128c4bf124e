#pragma once

#include <string>
#include <string_view>

// The platform's lower-case form of a string, by the root locale's Unicode case mappings.
std::string NSStringLowercased(std::string_view text);
