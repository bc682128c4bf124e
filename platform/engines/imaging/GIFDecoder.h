#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engines/imaging/ImageBitmap.h"

// The frames an animated GIF plays (GIFImageSource): each composed as a viewer shows it
// (disposal and transparency applied) with how long it shows, a delay under 0.02 s taken as
// 0.1 s as browsers do. A frame that cannot be drawn is left out; nothing for bytes that are not
// a readable GIF. Thread-safe.
class GIFDecoder {
public:
    struct Frame {
        std::shared_ptr<const ImageBitmap> bitmap;
        double duration = 0;
    };

    static std::vector<Frame> framesOfGIFData(std::string_view data);
};
