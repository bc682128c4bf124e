/*
 * Adjusts saturation, brightness and contrast of a bitmap in linear light. Each colour byte is
 * decoded through a table, adjusted as a number that may leave 0 to 1, and clamped only when
 * encoded, so an overshoot in one step can still be undone by the next.
 */
#include "platform/uikit/CIColorControls.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
double decode(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double encode(double linear) {
    linear = std::clamp(linear, 0.0, 1.0);
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

const std::array<double, 256>& decodedTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) values[i] = decode(i / 255.0);
        return values;
    }();
    return table;
}
}  // namespace

ImageBitmap CIColorControls::outputImage(const ImageBitmap& input) const {
    ImageBitmap output = input;
    const auto& linear = decodedTable();
    for (std::size_t i = 0; i + 3 < output.rgba.size(); i += 4) {
        double rgb[3] = {linear[output.rgba[i]], linear[output.rgba[i + 1]], linear[output.rgba[i + 2]]};
        // The weights add up to 1, so greys keep their value at any saturation. Pure red at
        // saturation 0 has luminance 0.2125, which encodes to 127 in all three channels.
        double luminance = 0.2125 * rgb[0] + 0.7154 * rgb[1] + 0.0721 * rgb[2];
        for (int c = 0; c < 3; ++c) {
            double value = luminance + (rgb[c] - luminance) * inputSaturation;
            value += inputBrightness;
            // White at contrast 0.5 becomes 0.75 in linear light, which is stored as 225.
            value = (value - 0.5) * inputContrast + 0.5;
            output.rgba[i + c] = static_cast<std::uint8_t>(std::lround(encode(value) * 255));
        }
    }
    return output;
}
