#pragma once

#include <cstdint>
#include <vector>

#include "platform/engines/imaging/ImageBitmap.h"

// Shrinks an image by area averaging while its rows stream in, so that only one source row
// and two destination rows of work are held besides the result. Colours are averaged weighted
// by alpha. The destination is at most the source size on each axis; equal sizes copy. Each
// finished row is put where an EXIF orientation puts it, so the result comes out upright without
// a second full-size picture (orientations 5 to 8 swap the result's width and height).
class ImageResampler {
public:
    ImageResampler(int sourceWidth, int sourceHeight, int width, int height, int exifOrientation = 1);

    // One source row of sourceWidth RGBA pixels; rows arrive top to bottom.
    void pushRow(const std::uint8_t* rgba);
    bool isComplete() const { return nextRow_ == height_; }
    // The destination, once every source row has been pushed.
    ImageBitmap takeResult() { return std::move(result_); }

private:
    struct Span {
        int first;
        int count;
        std::size_t weights;  // index of the first weight
    };

    void emitRow();
    // Puts a finished row (width RGBA pixels, stored orientation) into the upright result.
    void placeRow(const std::uint8_t* rgba, bool clearTransparent);

    int sourceHeight_;
    int width_;   // before the orientation
    int height_;  // before the orientation
    int orientation_;
    bool copies_;
    double rowScale_;
    std::vector<Span> spans_;
    std::vector<float> weights_;
    std::vector<float> horizontal_;  // the current source row, shrunk, premultiplied
    std::vector<float> accumulator_;
    std::vector<std::uint8_t> finished_;
    int sourceRow_ = 0;
    int nextRow_ = 0;
    ImageBitmap result_;
};
