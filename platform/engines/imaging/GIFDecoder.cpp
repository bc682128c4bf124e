#include "platform/engines/imaging/GIFDecoder.h"

#include "platform/engines/imaging/GIFImageSource.h"
#include "platform/uikit/UIImage.h"

namespace {
// Browsers treat tiny delays as 0.1 s; so do we.
constexpr double kDefaultFrameDelay = 0.1;
}  // namespace

std::shared_ptr<UIImage> GIFDecoder::animatedImageWithGIFData(std::string_view data) {
    auto source = GIFImageSource::create(data);
    if (!source) return nullptr;
    std::vector<std::shared_ptr<UIImage>> frames;
    frames.reserve(source->frameCount());
    double duration = 0;
    for (std::size_t index = 0; index < source->frameCount(); ++index) {
        if (!source->frameAtIndex(index)) continue;  // a frame that cannot be drawn
        frames.push_back(source->frameAtIndex(index));
        double delay = source->delayAtIndex(index).value_or(0);
        duration += delay < 0.02 ? kDefaultFrameDelay : delay;
    }
    return UIImage::animatedImageWithImages(std::move(frames), duration);
}
