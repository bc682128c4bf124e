#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engines/imaging/ImageBitmap.h"

// The frames of a GIF file as stored (giflib): each frame composed as a viewer shows it
// (disposal and transparency applied), its properties and the file's loop count (none when the
// file has no looping extension; 0 means forever). A frame that cannot be drawn (it has no
// colour table, nor has the file) has neither a bitmap nor properties and leaves the canvas as
// it was. Nothing for bytes that are not a readable GIF. Immutable once made; thread-safe.
class GIFImageSource {
public:
    struct FrameProperties {
        // In seconds exactly as written; none when the frame has no graphics control block.
        std::optional<double> delayTime;
    };

    static std::shared_ptr<GIFImageSource> create(std::string_view data);

    std::size_t frameCount() const { return frames_.size(); }
    std::shared_ptr<const ImageBitmap> frameAtIndex(std::size_t index) const;
    std::optional<FrameProperties> propertiesAtIndex(std::size_t index) const;
    std::optional<double> delayAtIndex(std::size_t index) const;
    std::optional<int> loopCount() const { return loopCount_; }

private:
    std::vector<std::shared_ptr<const ImageBitmap>> frames_;
    std::vector<std::optional<FrameProperties>> properties_;
    std::optional<int> loopCount_;
};
