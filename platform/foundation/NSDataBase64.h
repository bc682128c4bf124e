#pragma once

#include <string>

// Base64 of bytes as data objects give it: the standard alphabet with "=" padding and no line
// breaks.
class NSDataBase64 {
public:
    static std::string base64EncodedString(const std::string& bytes);
};
