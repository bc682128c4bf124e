#include "platform/engines/imaging/ImageResampler.h"

#include <algorithm>
#include <cmath>

ImageResampler::ImageResampler(int sourceWidth, int sourceHeight, int width, int height)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      rowScale_(static_cast<double>(sourceHeight) / height),
      horizontal_(static_cast<std::size_t>(width) * 4),
      accumulator_(static_cast<std::size_t>(width) * 4),
      result_(width, height) {
    double columnScale = static_cast<double>(sourceWidth) / width;
    spans_.reserve(width);
    for (int x = 0; x < width; ++x) {
        double left = x * columnScale;
        double right = (x + 1 == width) ? sourceWidth : (x + 1) * columnScale;
        int first = static_cast<int>(std::floor(left));
        int last = std::min(sourceWidth - 1, static_cast<int>(std::ceil(right)) - 1);
        Span span{first, 0, weights_.size()};
        for (int sx = first; sx <= last; ++sx) {
            double overlap = std::min<double>(right, sx + 1) - std::max<double>(left, sx);
            if (overlap <= 0) continue;
            weights_.push_back(static_cast<float>(overlap / (right - left)));
            if (span.count == 0) span.first = sx;
            ++span.count;
        }
        spans_.push_back(span);
    }
}

void ImageResampler::pushRow(const std::uint8_t* rgba) {
    if (isComplete()) return;
    std::size_t width = spans_.size();
    for (std::size_t x = 0; x < width; ++x) {
        const Span& span = spans_[x];
        float r = 0, g = 0, b = 0, a = 0;
        const std::uint8_t* p = rgba + static_cast<std::size_t>(span.first) * 4;
        for (int i = 0; i < span.count; ++i, p += 4) {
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

    double top = sourceRow_;
    double bottom = sourceRow_ + 1;
    ++sourceRow_;
    while (!isComplete()) {
        double rowTop = nextRow_ * rowScale_;
        double rowBottom = (nextRow_ + 1 == result_.height) ? sourceHeight_ : (nextRow_ + 1) * rowScale_;
        double overlap = std::min(bottom, rowBottom) - std::max(top, rowTop);
        if (overlap > 0) {
            float weight = static_cast<float>(overlap / (rowBottom - rowTop));
            for (std::size_t i = 0; i < accumulator_.size(); ++i) accumulator_[i] += weight * horizontal_[i];
        }
        if (bottom < rowBottom - 1e-9) break;
        emitRow();
    }
}

void ImageResampler::emitRow() {
    std::uint8_t* out = result_.row(nextRow_);
    auto clamp = [](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
    for (std::size_t x = 0; x < spans_.size(); ++x) {
        float* acc = &accumulator_[x * 4];
        float alpha = acc[3];
        if (alpha > 0) {
            out[x * 4 + 0] = clamp(acc[0] / alpha);
            out[x * 4 + 1] = clamp(acc[1] / alpha);
            out[x * 4 + 2] = clamp(acc[2] / alpha);
        }
        out[x * 4 + 3] = clamp(alpha);
        acc[0] = acc[1] = acc[2] = acc[3] = 0;
    }
    ++nextRow_;
}
