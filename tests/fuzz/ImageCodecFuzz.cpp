// The JPEG and PNG readers with the EXIF orientation: header, then a shrinking decode that turns
// the picture as the orientation asks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engines/imaging/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto info = ImageCodec::readInfo(bytes);
    if (!info) {
        (void)ImageCodec::decode(bytes, 1, 1);
        return 0;
    }
    // Small targets keep each run fast while still going through the scaling passes.
    int width = std::clamp(info->width / 4, 1, 64);
    int height = std::clamp(info->height / 4, 1, 64);
    if (info->width < 1 || info->height < 1) width = height = 1;
    (void)ImageCodec::decode(bytes, std::min(width, std::max(info->width, 1)),
                             std::min(height, std::max(info->height, 1)), info->exifOrientation);
    return 0;
}
