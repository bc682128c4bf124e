#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engines/imaging/ImageBitmap.h"

enum class ImageFormat { JPEG, PNG };

// What the header of an encoded image says: its stored pixel size and, for JPEG files with
// EXIF data, the orientation tag (1 to 8; 1 is upright).
struct ImageInfo {
    ImageFormat format = ImageFormat::JPEG;
    int width = 0;
    int height = 0;
    int exifOrientation = 1;
};

// JPEG (libjpeg-turbo, EXIF through libexif) and PNG (libpng) reading and writing. Decoding
// shrinks while it reads: JPEG through the codec's DCT scaling, then both formats through an
// area-averaging pass over streamed rows, so a large photo never needs its full-size pixels in
// memory. Thread-safe: every call has its own codec state.
class ImageCodec {
public:
    static std::optional<ImageInfo> readInfo(std::string_view data);
    // The same from a file, reading no further than the header (a huge picture is never loaded).
    static std::optional<ImageInfo> readInfoFromFile(const std::string& path);

    // The stored pixels shrunk to width × height, which must not exceed the stored size, and
    // turned upright for the EXIF orientation as they are read (1, the default, leaves them as
    // stored; 5 to 8 swap the result's width and height). Nothing when the data cannot be decoded.
    static std::optional<ImageBitmap> decode(std::string_view data, int width, int height,
                                             int exifOrientation = 1);

    // Quality from 0 (smallest) to 1 (best), as the platform takes it. Alpha is dropped.
    static std::optional<std::string> encodeJPEG(const ImageBitmap& bitmap, double quality);
    static std::optional<std::string> encodePNG(const ImageBitmap& bitmap);

    // Orientations 5 to 8 swap width and height.
    static bool orientationSwapsAxes(int exifOrientation) {
        return exifOrientation >= 5 && exifOrientation <= 8;
    }
};
