#pragma once

#include <cstddef>
#include <string_view>

// Whether bytes are UTF-8 as the standard has it: no overlong form, no surrogate, nothing past
// U+10FFFF, no sequence cut short.
class UTF8 {
public:
    static bool isValid(std::string_view bytes);
    // Valid and holding no NUL: what a reader that stops at a NUL, or a text format that has
    // none, may take whole.
    static bool isText(std::string_view bytes);
    // How many bytes the first `count` characters take, and where the last `count` characters
    // start: the whole text when it holds fewer. A byte that continues no character counts as
    // the character before it.
    static std::size_t prefixLength(std::string_view bytes, std::size_t count);
    static std::size_t suffixStart(std::string_view bytes, std::size_t count);
};
