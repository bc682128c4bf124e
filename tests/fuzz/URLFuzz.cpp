// URL parsing and the decoded views of a URL's parts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/foundation/NSURL.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    (void)NSURL::percentDecode(text);
    auto url = NSURL::URLWithString(text);
    if (!url) return 0;
    (void)url->pathComponents();
    (void)url->queryItems();
    return 0;
}
