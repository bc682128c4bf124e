#include "app/runtime/ScriptStrings.h"

#include <glib.h>

#include <algorithm>
#include <vector>

#include "platform/foundation/UTF8.h"

namespace {
// Appends the UTF-16 of text that holds no NUL, invalid bytes replaced.
void appendUTF16(std::string_view piece, std::vector<JSChar>& units) {
    if (piece.empty()) return;
    glong length = 0;
    gunichar2* utf16 =
        g_utf8_to_utf16(piece.data(), static_cast<glong>(piece.size()), nullptr, &length, nullptr);
    if (!utf16) {
        gchar* valid = g_utf8_make_valid(piece.data(), static_cast<gssize>(piece.size()));
        utf16 = g_utf8_to_utf16(valid, -1, nullptr, &length, nullptr);
        g_free(valid);
    }
    units.insert(units.end(), utf16, utf16 + length);
    g_free(utf16);
}
}  // namespace

JSStringRef ScriptStrings::create(std::string_view utf8) {
    // Valid text without a NUL goes through the engine's own conversion, which keeps text that is
    // all ASCII (most of it, scripts above all) in one byte a character: half the memory, and a
    // script in such a string is read faster. Text the engine cannot convert comes back empty and
    // takes the way below. Checked a block of bytes at a time: whole scripts pass through here.
    if (UTF8::isText(utf8)) {
        std::string terminated(utf8);
        JSStringRef result = JSStringCreateWithUTF8CString(terminated.c_str());
        if (utf8.empty() || JSStringGetLength(result) > 0) return result;
        JSStringRelease(result);
    }
    // Piece by piece between NULs, at which glib's conversion would stop and cut the text.
    std::vector<JSChar> units;
    units.reserve(utf8.size());
    for (std::size_t start = 0;;) {
        std::size_t nul = std::min(utf8.find('\0', start), utf8.size());
        appendUTF16(utf8.substr(start, nul - start), units);
        if (nul == utf8.size()) break;
        units.push_back(0);
        start = nul + 1;
    }
    return JSStringCreateWithCharacters(units.data(), units.size());
}

std::string ScriptStrings::toUTF8(JSStringRef string) {
    const JSChar* chars = JSStringGetCharactersPtr(string);
    size_t length = JSStringGetLength(string);
    // The code point at i, a lone surrogate replaced; moves i past a pair.
    auto codePoint = [&](size_t& i) -> std::uint32_t {
        std::uint32_t c = chars[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && chars[i + 1] >= 0xDC00 &&
            chars[i + 1] <= 0xDFFF) {
            ++i;
            return 0x10000 + ((c - 0xD800) << 10) + (chars[i] - 0xDC00);
        }
        return c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c;
    };
    // Measured first, then written in place.
    size_t bytes = 0;
    for (size_t i = 0; i < length; ++i) {
        std::uint32_t c = codePoint(i);
        bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    std::string out(bytes, '\0');
    char* at = out.data();
    for (size_t i = 0; i < length; ++i) {
        std::uint32_t c = codePoint(i);
        if (c < 0x80) {
            *at++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *at++ = static_cast<char>(0xC0 | (c >> 6));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *at++ = static_cast<char>(0xE0 | (c >> 12));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *at++ = static_cast<char>(0xF0 | (c >> 18));
            *at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
