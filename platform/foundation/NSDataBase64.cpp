#include "platform/foundation/NSDataBase64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

std::string NSDataBase64::base64EncodedString(const std::string& bytes) {
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    encoded.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
    return encoded;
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
    std::string bytes(kept.size() / 4 * 3, '\0');
    int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(kept.data()), static_cast<int>(kept.size()));
    if (length < 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}
