/*
 * Validates through simdjson, and counts characters by stepping over continuation bytes
 * (10xxxxxx), which stays within the text even when the bytes are not valid UTF-8.
 */
#include "platform/foundation/UTF8.h"

#include <simdjson.h>

namespace {
bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
}  // namespace

bool UTF8::isValid(std::string_view bytes) {
    return simdjson::validate_utf8(bytes.data(), bytes.size());
}

bool UTF8::isText(std::string_view bytes) {
    return bytes.find('\0') == std::string_view::npos && isValid(bytes);
}

std::size_t UTF8::prefixLength(std::string_view bytes, std::size_t count) {
    std::size_t end = 0;
    for (; end < bytes.size() && count > 0; --count) {
        ++end;
        while (end < bytes.size() && isContinuation(bytes[end])) ++end;
    }
    return end;
}

std::size_t UTF8::suffixStart(std::string_view bytes, std::size_t count) {
    // For 61 C3 A9 and a count of 1, start goes from 3 to 2, then past the continuation byte A9 to
    // 1, where C3 begins the character.
    std::size_t start = bytes.size();
    for (; start > 0 && count > 0; --count) {
        --start;
        while (start > 0 && isContinuation(bytes[start])) --start;
    }
    return start;
}
