#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSDataBase64.h"

// A picture of upright colour bands, left to right, so that which part of it a crop kept shows
// in its pixels: a crop that starts or ends in the wrong column shows the wrong band there.
struct BandColour {
    std::uint8_t red, green, blue;

    // Within what a JPEG's compression moves a flat colour band away from its edges.
    bool isNear(const std::uint8_t* pixel) const {
        return std::abs(pixel[0] - red) < 40 && std::abs(pixel[1] - green) < 40 &&
               std::abs(pixel[2] - blue) < 40;
    }
};

inline constexpr BandColour kBandRed{220, 30, 30};
inline constexpr BandColour kBandGreen{30, 200, 30};
inline constexpr BandColour kBandBlue{30, 30, 220};

// Each band as its width in pixels and its colour; the picture is as wide as they are together.
inline ImageBitmap bandedPicture(int height, std::initializer_list<std::pair<int, BandColour>> bands) {
    int width = 0;
    for (const auto& band : bands) width += band.first;
    ImageBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        int x = 0;
        for (const auto& [bandWidth, colour] : bands) {
            for (int end = x + bandWidth; x < end; ++x) {
                std::uint8_t* pixel = bitmap.row(y) + static_cast<std::size_t>(x) * 4;
                pixel[0] = colour.red;
                pixel[1] = colour.green;
                pixel[2] = colour.blue;
                pixel[3] = 255;
            }
        }
    }
    return bitmap;
}

// The pixels of a picture handed over as Base64 text, at its stored size; nothing when the text
// is no Base64 of a picture.
inline std::optional<ImageBitmap> picturePixelsOfBase64(const std::string& text) {
    auto bytes = NSDataBase64::dataFromBase64(text);
    auto info = bytes ? ImageCodec::readInfo(*bytes) : std::nullopt;
    if (!info) return std::nullopt;
    return ImageCodec::decode(*bytes, info->width, info->height);
}
