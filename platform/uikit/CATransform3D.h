#pragma once

#include <array>

// A layer's 3-D transform, a 4 x 4 matrix in the platform's row-vector form (m41..m43 move).
struct CATransform3D {
    std::array<std::array<double, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static CATransform3D identity() { return {}; }
    // A rotation by that angle (radians) about the axis (x, y, z), normalised first; a zero axis
    // gives the identity.
    static CATransform3D makeRotation(double angle, double x, double y, double z);

    bool isIdentity() const { return *this == CATransform3D{}; }
    // Element-wise within `tolerance` (rotations by multiples of pi leave rounding noise).
    bool isNear(const CATransform3D& other, double tolerance = 1e-9) const;

    bool operator==(const CATransform3D&) const = default;
};
