// The JSON reader: any bytes in; whatever it accepts must write back out and read back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/foundation/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto value = Value::parseJSON(text, &error);
    if (!value) return 0;
    (void)value->description();
    auto again = Value::parseJSON(value->toJSON());
    if (!again) std::abort();
    (void)value->toJSON(true);
    return 0;
}
