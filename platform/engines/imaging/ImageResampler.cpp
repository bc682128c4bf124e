/*
 * Shrinks an image by area averaging while its rows arrive, and writes each finished row where the
 * EXIF orientation wants it. The constructor works out which source columns, with what weights,
 * make up each target column. pushRow then takes source rows from top to bottom, averages each
 * across, and adds it to an accumulator that emitRow turns into pixels. When the sizes are equal,
 * rows skip the averaging and go directly to placeRow.
 */
#include "platform/engines/imaging/ImageResampler.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
bool swapsAxes(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

// Alpha is the fourth byte of a pixel read as one 32-bit word.
constexpr std::uint32_t kAlphaMask = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;

// A photo's full-size pixels are tens of megabytes: backed by huge pages where the kernel offers
// them, the first writes fault a few dozen times instead of once for every small page.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

ImageBitmap emptyBitmap(int width, int height) {
    ImageBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    // Reserving gets the memory without writing to it, so the advice below comes before the zero
    // fill of resize touches the pages. The resize stays within the reservation, so the address
    // holds.
    bitmap.rgba.reserve(bytes);
    auto start = reinterpret_cast<std::uintptr_t>(bitmap.rgba.data());
    // Only whole huge pages inside the buffer are advised: 8 MiB starting at 3 MiB covers 4 to 10
    // MiB. Small bitmaps contain none and skip the call.
    std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    bitmap.rgba.resize(bytes);
    return bitmap;
}
}  // namespace

ImageResampler::ImageResampler(int sourceWidth, int sourceHeight, int width, int height, int exifOrientation)
    : sourceHeight_(sourceHeight),
      width_(width),
      height_(height),
      orientation_(exifOrientation >= 1 && exifOrientation <= 8 ? exifOrientation : 1),
      copies_(width == sourceWidth && height == sourceHeight),
      rowScale_(static_cast<double>(sourceHeight) / height),
      finished_(static_cast<std::size_t>(width) * 4),
      result_(
          emptyBitmap(swapsAxes(orientation_) ? height : width, swapsAxes(orientation_) ? width : height)) {
    // Copying needs neither weights nor accumulators, so they stay empty.
    if (copies_) return;
    horizontal_.resize(static_cast<std::size_t>(width) * 4);
    accumulator_.resize(static_cast<std::size_t>(width) * 4);
    double columnScale = static_cast<double>(sourceWidth) / width;
    spans_.reserve(width);
    for (int x = 0; x < width; ++x) {
        // Ten columns shrunk to four have a scale of 2.5. Target column 1 covers 2.5 to 5, so it
        // takes source columns 2, 3 and 4 with overlaps 0.5, 1 and 1, and weights 0.2, 0.4 and
        // 0.4.
        double left = x * columnScale;
        // The last column ends exactly at the source's edge, whatever rounding the multiplication
        // brings.
        double right = (x + 1 == width) ? sourceWidth : (x + 1) * columnScale;
        int first = static_cast<int>(std::floor(left));
        int last = std::min(sourceWidth - 1, static_cast<int>(std::ceil(right)) - 1);
        Span span{first, 0, weights_.size()};
        for (int sx = first; sx <= last; ++sx) {
            double overlap = std::min<double>(right, sx + 1) - std::max<double>(left, sx);
            if (overlap <= 0) continue;
            weights_.push_back(static_cast<float>(overlap / (right - left)));
            // A column without overlap is skipped, so the span starts at the first one that has a
            // weight; pushRow walks pixels and weights in step.
            if (span.count == 0) span.first = sx;
            ++span.count;
        }
        spans_.push_back(span);
    }
}

void ImageResampler::pushRow(const std::uint8_t* rgba) {
    if (isComplete()) return;
    ++sourceRow_;
    if (copies_) {
        placeRow(rgba, true);
        ++nextRow_;
        return;
    }
    std::size_t width = spans_.size();
    for (std::size_t x = 0; x < width; ++x) {
        const Span& span = spans_[x];
        float r = 0, g = 0, b = 0, a = 0;
        const std::uint8_t* p = rgba + static_cast<std::size_t>(span.first) * 4;
        for (int i = 0; i < span.count; ++i, p += 4) {
            // Colours are weighted by alpha as well as area, so a transparent pixel adds nothing
            // of its hidden colour.
            float w = weights_[span.weights + i] * p[3];
            r += w * p[0];
            g += w * p[1];
            b += w * p[2];
            a += w;
        }
        float* h = &horizontal_[x * 4];
        h[0] = r;
        h[1] = g;
        h[2] = b;
        h[3] = a;
    }

    double top = sourceRow_ - 1;
    double bottom = sourceRow_;
    // One source row can finish a target row and begin the next. With five rows shrunk to two, the
    // third covers 2 to 3: it gives weight 0.2 to target row 0 (0 to 2.5), which is emitted, then
    // 0.2 to row 1, which waits.
    while (!isComplete()) {
        double rowTop = nextRow_ * rowScale_;
        double rowBottom = (nextRow_ + 1 == height_) ? sourceHeight_ : (nextRow_ + 1) * rowScale_;
        double overlap = std::min(bottom, rowBottom) - std::max(top, rowTop);
        if (overlap > 0) {
            float weight = static_cast<float>(overlap / (rowBottom - rowTop));
            for (std::size_t i = 0; i < accumulator_.size(); ++i) accumulator_[i] += weight * horizontal_[i];
        }
        // The tolerance absorbs rounding in rowBottom; without it a row that is really finished
        // could wait for one more source row.
        if (bottom < rowBottom - 1e-9) break;
        emitRow();
    }
}

void ImageResampler::emitRow() {
    std::uint8_t* out = finished_.data();
    auto clamp = [](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
    for (std::size_t x = 0; x < spans_.size(); ++x) {
        float* acc = &accumulator_[x * 4];
        float alpha = acc[3];
        // Dividing by alpha undoes the weighting. Half opaque red and half transparent gives
        // 32512.5 / 127.5 = 255 for red, with alpha rounded to 128.
        for (int c = 0; c < 3; ++c) out[x * 4 + c] = alpha > 0 ? clamp(acc[c] / alpha) : 0;
        out[x * 4 + 3] = clamp(alpha);
        // The accumulator must be empty before the next target row, which may start within the
        // same source row.
        acc[0] = acc[1] = acc[2] = acc[3] = 0;
    }
    placeRow(out, false);
    ++nextRow_;
}

void ImageResampler::placeRow(const std::uint8_t* rgba, bool clearTransparent) {
    // Where the row's first pixel goes in the result and how far each next one is from it.
    const int y = nextRow_;
    const std::ptrdiff_t outWidth = result_.width;
    std::ptrdiff_t startX = 0, startY = 0, step = 1;
    switch (orientation_) {
        case 2:
            startX = width_ - 1, startY = y, step = -1;
            break;
        case 3:
            startX = width_ - 1, startY = height_ - 1 - y, step = -1;
            break;
        case 4:
            startX = 0, startY = height_ - 1 - y, step = 1;
            break;
        case 5:
            startX = y, startY = 0, step = outWidth;
            break;
        case 6:
            // For width 3 and height 2 the result is 2 wide and 3 high; row 0 starts at pixel 1
            // and steps by 2, filling pixels 1, 3 and 5, the right-hand column.
            startX = height_ - 1 - y, startY = 0, step = outWidth;
            break;
        case 7:
            startX = height_ - 1 - y, startY = width_ - 1, step = -outWidth;
            break;
        case 8:
            startX = y, startY = width_ - 1, step = -outWidth;
            break;
        default:
            startX = 0, startY = y, step = 1;
            break;
    }
    std::uint8_t* out = result_.rgba.data() + (startY * outWidth + startX) * 4;
    // With the alpha mask as `keep` the test below always holds and pixels pass unchanged; with 0,
    // a pixel of alpha 0 becomes all zero.
    const std::uint32_t keep = clearTransparent ? 0 : kAlphaMask;
    if (step == 1) {
        // A transparent pixel's colour is dropped, as averaging weighted by alpha drops it.
        for (int x = 0; x < width_; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, rgba + x * 4, 4);
            pixel = ((pixel | keep) & kAlphaMask) ? pixel : 0;
            std::memcpy(out + x * 4, &pixel, 4);
        }
        return;
    }
    for (int x = 0; x < width_; ++x, out += step * 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, rgba + x * 4, 4);
        pixel = ((pixel | keep) & kAlphaMask) ? pixel : 0;
        std::memcpy(out, &pixel, 4);
    }
}
