#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

// The HTML-to-attributed-text renderer's font table: which font name serves a font family
// in a given weight and slant, where the app wants its own fonts instead of the system's.
// Process-wide and thread-safe.
class HTMLRendererFonts {
public:
    static void setOverrideFontName(const std::string& fontName, const std::string& fontFamily, bool bold,
                                    bool italic);
    static std::optional<std::string> overrideFontName(const std::string& fontFamily, bool bold, bool italic);
    // Forgets every override (tests).
    static void reset();
};
