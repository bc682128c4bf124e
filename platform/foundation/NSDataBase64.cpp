#include "platform/foundation/NSDataBase64.h"

#include <openssl/evp.h>

std::string NSDataBase64::base64EncodedString(const std::string& bytes) {
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    encoded.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
    return encoded;
}
