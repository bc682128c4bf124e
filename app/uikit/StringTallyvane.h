#pragma once

#include <cstddef>
#include <string>

#include "platform/uikit/NSAttributedString.h"

class UIFont;

// Text helpers of the app on top of the standard string.
class StringTallyvane {
public:
    // The text without the prefix when it begins with it, compared as user-perceived
    // characters (so "e" is no prefix of "é" written with a combining accent); otherwise
    // the text unchanged.
    static std::string deletingPrefix(const std::string& text, const std::string& prefix);

    // The text with every e-mail address (the runtime's e-mail expression, any case) in the
    // bold app font of that size; the rest carries no attributes, so the label's font shows.
    static NSMutableAttributedString boldingEmailAddresses(const std::string& text, double fontSize);

    // One space after every `every` user-perceived characters, never at the end: with 4,
    // "abcdefghi" becomes "abcd efgh i". A group size below 1 leaves the text unchanged.
    static std::string insertingSpaces(const std::string& text, int every);

    // The number of user-perceived characters: an emoji sequence joined with zero-width joiners,
    // or a letter with combining marks, counts once.
    static std::size_t characterCount(const std::string& text);
    // True when the text holds nothing but Unicode white space and line breaks (or nothing).
    static bool isBlank(const std::string& text);

    // The HTML fragment rendered in the app's font family at the font's size, in the body text
    // colour, left-aligned, with images at 175 × 130 and the app's style for preformatted text
    // and code; the foreground colour is then removed so the text takes the colour of the view
    // that shows it. When the HTML cannot be rendered, a warning is logged and the text is
    // empty.
    static NSMutableAttributedString htmlAttributedString(const std::string& text, const UIFont& font);
};
