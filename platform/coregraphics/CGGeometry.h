/*
 * Value types for geometry, in which a rectangle is kept as an origin and a size and its edges are
 * worked out on demand. The overlap test goes through the intersection and its emptiness, while
 * unions build on a null rectangle marked by an infinite origin. Sizes are stored as given, so a
 * negative width puts maxX to the left of minX.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Points, sizes and rectangles in points (not pixels), as the views and text layout use them.
struct CGPoint {
    double x = 0;
    double y = 0;
    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    double width = 0;
    double height = 0;
    bool operator==(const CGSize&) const = default;
};

struct CGRect {
    CGPoint origin;
    CGSize size;

    CGRect() = default;
    CGRect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}
    CGRect(CGPoint o, CGSize s) : origin(o), size(s) {}

    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    // The left and top edges belong to the rectangle and the right and bottom ones do not, so a
    // point on the border between two neighbours lies in just one of them.
    bool contains(CGPoint p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    CGRect offsetBy(double dx, double dy) const {
        return CGRect(origin.x + dx, origin.y + dy, size.width, size.height);
    }
    CGRect intersection(const CGRect& other) const {
        double x0 = std::max(minX(), other.minX()), y0 = std::max(minY(), other.minY());
        double x1 = std::min(maxX(), other.maxX()), y1 = std::min(maxY(), other.maxY());
        // Rectangles that merely touch pass this test: (0,0,10,10) and (10,0,10,10) give x0 = x1 =
        // 10 and a result of width 0 at x 10. A gap gives the zero rectangle instead.
        if (x1 < x0 || y1 < y0) return CGRect();
        return CGRect(x0, y0, x1 - x0, y1 - y0);
    }

    // The two share some area.
    bool intersects(const CGRect& other) const { return !intersection(other).isEmpty(); }

    // The rectangle that stands for none (the union of nothing); a union with it is the other.
    static CGRect null() { return CGRect(INFINITY, INFINITY, 0, 0); }
    bool isNull() const { return std::isinf(origin.x) || std::isinf(origin.y); }
    // An empty rectangle that is not null still counts: (10,10,5,5) with CGRect() gives
    // (0,0,15,15), so a running union has to start from null().
    CGRect unionWith(const CGRect& other) const {
        if (isNull()) return other;
        if (other.isNull()) return *this;
        double x0 = std::min(minX(), other.minX()), y0 = std::min(minY(), other.minY());
        double x1 = std::max(maxX(), other.maxX()), y1 = std::max(maxY(), other.maxY());
        return CGRect(x0, y0, x1 - x0, y1 - y0);
    }

    bool operator==(const CGRect&) const = default;
};

inline constexpr CGPoint CGPointZero{};
inline constexpr CGSize CGSizeZero{};
