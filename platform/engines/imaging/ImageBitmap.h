#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Decoded pixels: rows top to bottom, four bytes per pixel (red, green, blue, alpha), alpha
// not premultiplied.
struct ImageBitmap {
    // Pictures past this many pixels are refused before they are decoded: a few kilobytes of
    // file can declare gigabytes of pixels.
    static constexpr long kMaxPixels = 64L * 1024 * 1024;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    ImageBitmap() = default;
    ImageBitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* row(int y) { return rgba.data() + static_cast<std::size_t>(y) * width * 4; }
    const std::uint8_t* row(int y) const { return rgba.data() + static_cast<std::size_t>(y) * width * 4; }
    const std::uint8_t* pixel(int x, int y) const { return row(y) + static_cast<std::size_t>(x) * 4; }
};
