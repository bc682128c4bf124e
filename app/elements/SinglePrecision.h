#pragma once

#include <cmath>
#include <limits>

// A double rounded to single precision the way the hardware rounds it, past-the-range values
// becoming infinite, without the undefined conversion of an out-of-range double.
inline float toSinglePrecision(double value) {
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// The value in single precision, rounded down: how element layouts place views on whole points.
inline double flooredSinglePrecision(double value) {
    return static_cast<double>(std::floor(toSinglePrecision(value)));
}
