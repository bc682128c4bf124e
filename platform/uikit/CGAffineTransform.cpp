/*
 * Builds, chains, inverts and applies 2-D affine transforms, using the row-vector convention
 * throughout.
 */
#include "platform/uikit/CGAffineTransform.h"

#include <cmath>

CGAffineTransform CGAffineTransform::makeRotation(double radians) {
    double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

CGAffineTransform CGAffineTransform::concat(const CGAffineTransform& n) const {
    // Order matters because this translation also passes through the next matrix: a move by 10 and
    // then a scale by 2 gives tx 20, the other order 10.
    return {a * n.a + b * n.c, a * n.b + b * n.d,          c * n.a + d * n.c,
            c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

CGAffineTransform CGAffineTransform::inverted() const {
    double det = a * d - b * c;
    // The limit is absolute, so a uniform scale of 1e-7 (determinant 1e-14) also counts as not
    // invertible.
    if (std::fabs(det) < 1e-12) return *this;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

CGRect CGAffineTransform::apply(const CGRect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme: a quarter
    // turn takes (0, 0, 10, 20) to (-20, 0, 20, 10).
    CGPoint corners[4] = {apply(CGPoint{r.minX(), r.minY()}), apply(CGPoint{r.maxX(), r.minY()}),
                          apply(CGPoint{r.minX(), r.maxY()}), apply(CGPoint{r.maxX(), r.maxY()})};
    double x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const CGPoint& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return CGRect(x0, y0, x1 - x0, y1 - y0);
}
