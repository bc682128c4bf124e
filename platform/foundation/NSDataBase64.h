#pragma once

#include <optional>
#include <string>

// Base64 of bytes as data objects give it: the standard alphabet with "=" padding and no line
// breaks.
class NSDataBase64 {
public:
    static std::string base64EncodedString(const std::string& bytes);
    // The bytes of Base64 text, skipping characters outside the alphabet (line breaks, spaces,
    // stray marks); none when what remains is not valid padded Base64. "" gives empty data.
    static std::optional<std::string> dataFromBase64IgnoringUnknownCharacters(const std::string& text);
    // The bytes of Base64 text with no other characters in it; none for anything else.
    static std::optional<std::string> dataFromBase64(const std::string& text);
};
