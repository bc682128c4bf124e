// The animated-GIF reader. However many frames a file declares, what it decodes to stays within
// the decoder's pixel budget (64 Mi pixels over all frames).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/uikit/UIImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto image =
        UIImage::animatedImageWithGIFData(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!image) return 0;
    double pixels = 0;
    for (const auto& frame : image->images()) pixels += frame->size().width * frame->size().height;
    if (pixels > 64.0 * 1024 * 1024) std::abort();
    return 0;
}
