#include "platform/foundation/NSDataBase64.h"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>

namespace {
struct GFree {
    void operator()(void* memory) const { g_free(memory); }
};
}  // namespace

std::string NSDataBase64::base64EncodedString(const std::string& bytes) {
    std::unique_ptr<gchar, GFree> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
    return encoded ? std::string(encoded.get()) : std::string();
}

namespace {
bool inAlphabet(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
}

// Text of the alphabet alone. The decoder's own buffer is wiped before it is freed: a decoded
// text may be a key.
std::optional<std::string> decode(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Padding only closes the text: at most two, all at its end.
    std::size_t padding = text.size() - std::min(text.size(), text.find_last_not_of('=') + 1);
    if (text.find('=') != std::string::npos && text.find('=') < text.size() - padding) return std::nullopt;
    if (padding > 2) return std::nullopt;
    if (text.empty()) return std::string();
    gsize length = 0;
    std::unique_ptr<guchar, GFree> bytes(g_base64_decode(text.c_str(), &length));
    if (!bytes) return std::nullopt;
    std::string decoded(reinterpret_cast<const char*>(bytes.get()), length);
    std::fill_n(bytes.get(), length, guchar(0));
    return decoded;
}
}  // namespace

std::optional<std::string> NSDataBase64::dataFromBase64IgnoringUnknownCharacters(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), inAlphabet);
    return decode(kept);
}

std::optional<std::string> NSDataBase64::dataFromBase64(const std::string& text) {
    if (!std::all_of(text.begin(), text.end(), inAlphabet)) return std::nullopt;
    return decode(text);
}
