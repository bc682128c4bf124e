#pragma once

#include <string>

// Text helpers of the app on top of the standard string.
class StringTallyvane {
public:
    // The text without the prefix when it begins with it, compared as user-perceived
    // characters (so "e" is no prefix of "é" written with a combining accent); otherwise
    // the text unchanged.
    static std::string deletingPrefix(const std::string& text, const std::string& prefix);
};
