#pragma once

#include <cstdint>
#include <vector>

#include "platform/engines/imaging/ImageBitmap.h"

// Shrinks an image by area averaging while its rows stream in, so that only one source row
// and two destination rows of work are held besides the result. Colours are averaged weighted
// by alpha. The destination is at most the source size on each axis; equal sizes copy.
class ImageResampler {
public:
    ImageResampler(int sourceWidth, int sourceHeight, int width, int height);

    // One source row of sourceWidth RGBA pixels; rows arrive top to bottom.
    void pushRow(const std::uint8_t* rgba);
    bool isComplete() const { return nextRow_ == result_.height; }
    // The destination, once every source row has been pushed.
    ImageBitmap takeResult() { return std::move(result_); }

private:
    struct Span {
        int first;
        int count;
        std::size_t weights;  // index of the first weight
    };

    void emitRow();

    int sourceWidth_;
    int sourceHeight_;
    double rowScale_;
    std::vector<Span> spans_;
    std::vector<float> weights_;
    std::vector<float> horizontal_;  // the current source row, shrunk, premultiplied
    std::vector<float> accumulator_;
    int sourceRow_ = 0;
    int nextRow_ = 0;
    ImageBitmap result_;
};
