/*
 * Walks UTF-8 text by bytes to find control characters and line separators, either measuring the
 * one at a given offset or rewriting each as a printable escape. The escaper copies the runs
 * between two matches whole and sends just the matches through the escape writer. The two byte
 * tests are separate because their sets differ: a tab is escaped but ends no line.
 */
#include "platform/foundation/TextEscaping.h"

#include <cstdio>

namespace {
// False past the end, so a sequence cut short by the end of the text does not match.
bool byteAt(std::string_view text, std::size_t at, unsigned char byte) {
    return at < text.size() && static_cast<unsigned char>(text[at]) == byte;
}

// The length of the character at `at` that is written as an escape, 0 when none starts there.
std::size_t controlCharacterLength(std::string_view text, std::size_t at) {
    auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 || c == 0x7F) return 1;
    if (c == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[at + 1]) <= 0x9F)
        return 2;
    if (c == 0xE2 && byteAt(text, at + 1, 0x80) && (byteAt(text, at + 2, 0xA8) || byteAt(text, at + 2, 0xA9)))
        return 3;
    return 0;
}

void appendEscape(std::string& out, std::string_view character) {
    switch (character[0]) {
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\v':
            out += "\\v";
            return;
        case '\f':
            out += "\\f";
            return;
        default:
            break;
    }
    unsigned point = static_cast<unsigned char>(character[0]);
    if (character.size() == 2) point = static_cast<unsigned char>(character[1]);
    if (character.size() == 3) point = 0x2000u | (static_cast<unsigned char>(character[2]) & 0x3Fu);
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04X", point);
    out += escaped;
}
}  // namespace

std::size_t TextEscaping::lineTerminatorLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    auto c = static_cast<unsigned char>(text[at]);
    if ((c >= '\n' && c <= '\r') || (c >= 0x1C && c <= 0x1E)) return 1;
    if (c == 0xC2 && byteAt(text, at + 1, 0x85)) return 2;
    if (c == 0xE2 && byteAt(text, at + 1, 0x80) && (byteAt(text, at + 2, 0xA8) || byteAt(text, at + 2, 0xA9)))
        return 3;
    return 0;
}

std::string TextEscaping::escapingControlCharacters(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = controlCharacterLength(text, at);
        if (!length) {
            ++at;
            continue;
        }
        if (out.empty()) out.reserve(text.size() + 8);
        out.append(text, copied, at - copied);
        appendEscape(out, text.substr(at, length));
        at += length;
        copied = at;
    }
    // A match moves copied to 1 or more, so 0 here means that nothing was escaped.
    if (copied == 0) return std::string(text);
    return out.append(text, copied, std::string_view::npos);
}
