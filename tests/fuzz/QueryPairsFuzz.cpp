// Query pairs from a parsed JSON dictionary: flattened plain and percent-encoded.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/runtime/QueryPairs.h"
#include "platform/foundation/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto value = Value::parseJSON(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!value || !value->isDictionary()) return 0;
    (void)QueryPairs::pairs(*value);
    (void)QueryPairs::URLEncodedPairs(*value);
    (void)QueryPairs::flatten(*value);
    return 0;
}
