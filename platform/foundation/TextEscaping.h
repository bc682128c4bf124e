#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How a text is written where one line must stay one line and every character must show, as the
// log's entries and the view dumps are: the reader of either splits at any line break it knows,
// and a C reader stops at a NUL. UTF-8 throughout.
class TextEscaping {
public:
    // The length of the line terminator at `at`, 0 when none starts there: LF, VT, FF, CR, the
    // file, group and record separators, NEL, and the line and paragraph separators.
    static std::size_t lineTerminatorLength(std::string_view text, std::size_t at);

    // The text with every control character (C0, DEL, C1) and the line and paragraph separators
    // written as an escape: "\n", "\r", "\t", "\v" and "\f" by name, the others as "\u" and the
    // code point's four hex digits ("\u0000", "\u007F", "\u0085", "\u2028"). Nothing else changes:
    // a backslash already in the text stays as it is.
    static std::string escapingControlCharacters(std::string_view text);
};
