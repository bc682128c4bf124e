#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/UIImage.h"

// Bundle images told apart by width, so a test can read back which name a lookup loaded.
class StylerImageNames {
public:
    template <class Write>
    StylerImageNames(const std::vector<std::string>& names, Write writeResource) {
        int width = 1;
        for (const auto& name : names) {
            writeResource(name + ".png", *ImageCodec::encodePNG(ImageBitmap(width, 1)));
            byWidth_[width++] = name;
        }
    }

    // The name the image was loaded under; "none" for no image.
    std::string nameOf(const std::shared_ptr<UIImage>& image) const {
        if (!image) return "none";
        auto found = byWidth_.find(static_cast<int>(image->size().width));
        return found == byWidth_.end() ? "unknown" : found->second;
    }

private:
    std::map<int, std::string> byWidth_;
};
