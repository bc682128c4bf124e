#pragma once

#include <string_view>

// The platform's Boolean reading of a string: leading blanks are skipped, then an optional sign
// and the zeros after it; the string reads true when the next character is Y, y, T, t or a
// digit 1 to 9 ("yes", "true", "1", "007"), false otherwise ("no", "0", "").
bool NSStringBoolValue(std::string_view text);
