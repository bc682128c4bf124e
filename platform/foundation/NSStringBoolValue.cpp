/*
 * Moves one index past blanks, a sign and zeros, then lets a single character decide; whatever
 * follows it is ignored.
 */
#include "platform/foundation/NSStringBoolValue.h"

bool NSStringBoolValue(std::string_view text) {
    std::size_t index = 0;
    auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (index < text.size() && isBlank(text[index])) ++index;
    if (index < text.size() && (text[index] == '+' || text[index] == '-')) ++index;
    while (index < text.size() && text[index] == '0') ++index;
    // Texts such as "-" or "000" run out here.
    if (index == text.size()) return false;
    char first = text[index];
    // "-0012" is decided by its "1" and is true; "0.5" is decided by "." and is false.
    return first == 'Y' || first == 'y' || first == 'T' || first == 't' || (first >= '1' && first <= '9');
}
