/*
 * Builds axis-angle rotation matrices and compares matrices with a tolerance.
 */
#include "platform/uikit/CATransform3D.h"

#include <cmath>

CATransform3D CATransform3D::makeRotation(double angle, double x, double y, double z) {
    double length = std::sqrt(x * x + y * y + z * z);
    if (length == 0) return {};
    x /= length;
    y /= length;
    z /= length;
    double c = std::cos(angle);
    double s = std::sin(angle);
    double t = 1 - c;
    CATransform3D r;
    // The formula needs the unit axis made above. The signs of the sine terms suit row vectors: a
    // quarter turn about z has first row (0, 1, 0, 0), so (1, 0, 0) goes to (0, 1, 0).
    r.m[0] = {t * x * x + c, t * x * y + s * z, t * x * z - s * y, 0};
    r.m[1] = {t * x * y - s * z, t * y * y + c, t * y * z + s * x, 0};
    r.m[2] = {t * x * z + s * y, t * y * z - s * x, t * z * z + c, 0};
    r.m[3] = {0, 0, 0, 1};
    return r;
}

bool CATransform3D::isNear(const CATransform3D& other, double tolerance) const {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (std::fabs(m[row][column] - other.m[row][column]) > tolerance) return false;
    return true;
}
