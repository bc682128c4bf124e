/*
 * Draws 16 bytes from std::random_device, overwrites the version and variant bits, and prints the
 * result as text.
 */
#include "platform/foundation/NSUUID.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>

std::string NSUUID::UUIDString() {
    static std::mutex mutex;
    static std::random_device device;
    std::array<std::uint8_t, 16> bytes;
    {
        // All callers share one device, so only one thread at a time draws from it.
        std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < bytes.size(); i += 4) {
            std::uint32_t word = device();
            for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // 0xFF becomes 0xBF, for example, so the first digit here is 8, 9, A or B.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    // 32 digits, 4 hyphens and the closing NUL.
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}
