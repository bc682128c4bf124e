#pragma once

#include <memory>
#include <string_view>

class UIImage;

// The animated-GIF decoder (GIFImageSource): GIF bytes in, an animated image of every frame composed
// as a viewer shows it (disposal and transparency applied), or nothing for bytes that are not a
// readable GIF. A GIF of one frame gives an animated image of one frame. Thread-safe.
class GIFDecoder {
public:
    static std::shared_ptr<UIImage> animatedImageWithGIFData(std::string_view data);
};
