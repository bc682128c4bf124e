/*
 * Fills a buffer with random bytes and answers it as Base64 text.
 */
#include "app/runtime/davoGetRandomString.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSDataBase64.h"

TALLYVANE_REGISTER_CLASS(davoGetRandomString);

ScriptValue davoGetRandomString::handleWithArguments(const ScriptArguments& arguments) {
    std::string bytes(24, '\0');
    // Six draws of 4 bytes start at offsets 0 to 20. The size must stay a multiple of 4, or the
    // last copy would run past the end.
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        std::uint32_t draw = arc4random();
        std::memcpy(bytes.data() + at, &draw, sizeof draw);
    }
    // Base64 makes 4 characters of every 3 bytes: 24 / 3 * 4 = 32, so no padding is added.
    return VAVIVE::jsValueWithNSString(NSDataBase64::base64EncodedString(bytes));
}
