/*
 * Holds four edge distances and shrinks a rectangle by them.
 */
#pragma once

#include "platform/coregraphics/CGGeometry.h"

// Distances inward from each edge of a rectangle.
struct UIEdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    bool operator==(const UIEdgeInsets&) const = default;

    // The size is not clamped here: width 10 with left 6 and right 6 becomes -2.
    CGRect inset(const CGRect& rect) const {
        return CGRect(rect.origin.x + left, rect.origin.y + top, rect.size.width - left - right,
                      rect.size.height - top - bottom);
    }
};

inline constexpr UIEdgeInsets UIEdgeInsetsZero{};
