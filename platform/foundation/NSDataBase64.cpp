#include "platform/foundation/NSDataBase64.h"

#include <glib.h>

#include <algorithm>
#include <cctype>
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

std::optional<std::string> NSDataBase64::dataFromBase64IgnoringUnknownCharacters(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')
            kept.push_back(c);
    }
    if (kept.size() % 4 != 0) return std::nullopt;
    // Padding only closes the text: at most two, all at its end.
    std::size_t padding = kept.size() - std::min(kept.size(), kept.find_last_not_of('=') + 1);
    if (kept.find('=') != std::string::npos && kept.find('=') < kept.size() - padding) return std::nullopt;
    if (padding > 2) return std::nullopt;
    if (kept.empty()) return std::string();
    gsize length = 0;
    std::unique_ptr<guchar, GFree> bytes(g_base64_decode(kept.c_str(), &length));
    if (!bytes) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes.get()), length);
}
