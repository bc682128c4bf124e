/*
 * Keeps one map from family, bold and italic to a font name, with each access under the same
 * mutex. Lookup needs all three to match, so a bold override does not serve bold italic, and
 * setting a key again replaces its name.
 */
#include "platform/html/HTMLRendererFonts.h"

namespace {
using Key = std::tuple<std::string, bool, bool>;

std::mutex mutex;
// Callers hold the mutex for as long as they use the returned reference.
std::map<Key, std::string>& overrides() {
    static std::map<Key, std::string> table;
    return table;
}
}  // namespace

void HTMLRendererFonts::setOverrideFontName(const std::string& fontName, const std::string& fontFamily,
                                            bool bold, bool italic) {
    std::lock_guard lock(mutex);
    overrides()[Key{fontFamily, bold, italic}] = fontName;
}

std::optional<std::string> HTMLRendererFonts::overrideFontName(const std::string& fontFamily, bool bold,
                                                               bool italic) {
    std::lock_guard lock(mutex);
    auto found = overrides().find(Key{fontFamily, bold, italic});
    if (found == overrides().end()) return std::nullopt;
    return found->second;
}

void HTMLRendererFonts::reset() {
    std::lock_guard lock(mutex);
    overrides().clear();
}
