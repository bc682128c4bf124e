#include "platform/engines/imaging/GIFDecoder.h"

#include "platform/engines/imaging/GIFImageSource.h"

namespace {
// Browsers treat tiny delays as 0.1 s; so do we.
constexpr double kDefaultFrameDelay = 0.1;
}  // namespace

std::vector<GIFDecoder::Frame> GIFDecoder::framesOfGIFData(std::string_view data) {
    auto source = GIFImageSource::create(data);
    if (!source) return {};
    std::vector<Frame> frames;
    frames.reserve(source->frameCount());
    for (std::size_t index = 0; index < source->frameCount(); ++index) {
        std::shared_ptr<const ImageBitmap> bitmap = source->frameAtIndex(index);
        if (!bitmap) continue;  // a frame that cannot be drawn
        double delay = source->delayAtIndex(index).value_or(0);
        frames.push_back(Frame{std::move(bitmap), delay < 0.02 ? kDefaultFrameDelay : delay});
    }
    return frames;
}
