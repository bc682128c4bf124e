#include "app/runtime/ScriptStrings.h"

#include <glib.h>

#include <vector>

JSStringRef ScriptStrings::create(std::string_view utf8) {
    glong length = 0;
    gunichar2* utf16 =
        g_utf8_to_utf16(utf8.data(), static_cast<glong>(utf8.size()), nullptr, &length, nullptr);
    if (!utf16) {
        gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
        utf16 = g_utf8_to_utf16(valid, -1, nullptr, &length, nullptr);
        g_free(valid);
    }
    JSStringRef result =
        JSStringCreateWithCharacters(reinterpret_cast<const JSChar*>(utf16), static_cast<size_t>(length));
    g_free(utf16);
    return result;
}

std::string ScriptStrings::toUTF8(JSStringRef string) {
    const JSChar* chars = JSStringGetCharactersPtr(string);
    size_t length = JSStringGetLength(string);
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        std::uint32_t c = chars[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && chars[i + 1] >= 0xDC00 &&
            chars[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone surrogate
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}
