#pragma once

#include "platform/coregraphics/CGGeometry.h"

// A 2-D affine transform [a b; c d] + (tx, ty), applied to points as the platform does:
// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct CGAffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static CGAffineTransform identity() { return {}; }
    static CGAffineTransform makeScale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static CGAffineTransform makeTranslation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static CGAffineTransform makeRotation(double radians);

    bool isIdentity() const { return *this == CGAffineTransform{}; }
    // This transform followed by `next`.
    CGAffineTransform concat(const CGAffineTransform& next) const;
    CGAffineTransform inverted() const;  // itself when not invertible
    CGPoint apply(CGPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of the transformed rectangle.
    CGRect apply(const CGRect& r) const;

    bool operator==(const CGAffineTransform&) const = default;
};
