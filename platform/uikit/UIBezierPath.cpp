/*
 * Builds rectangle outlines, measures a path's extent and hands finished paths to the current
 * graphics context. The builders append elements in drawing order, clockwise on screen, and the
 * extent is found by walking that same list. Painting passes the whole path on, with the line
 * width added for strokes alone.
 */
#include "platform/uikit/UIBezierPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/uikit/CGContext.h"

UIBezierPath UIBezierPath::bezierPathWithRoundedRect(const CGRect& rect, unsigned corners,
                                                     CGSize cornerRadii) {
    const double pi = std::numbers::pi;
    // A 100 by 40 rectangle asked for a radius of 30 gets min(30, 40 / 2) = 20, so facing arcs can
    // meet but never overlap. A negative width ends as 0, which makes every corner square.
    double r = std::max(0.0, std::min(cornerRadii.width, std::min(rect.width(), rect.height()) / 2));
    auto rounds = [corners, r](unsigned corner) { return (corners & corner) != 0 && r > 0; };
    UIBezierPath path;
    bool topLeft = rounds(UIRectCornerTopLeft), topRight = rounds(UIRectCornerTopRight);
    bool bottomRight = rounds(UIRectCornerBottomRight), bottomLeft = rounds(UIRectCornerBottomLeft);
    // With a rounded top-left corner the path starts r below it, exactly where the arc's angle pi
    // lies, so the arc needs no joining line.
    path.moveToPoint({rect.minX(), topLeft ? rect.minY() + r : rect.minY()});
    if (topLeft) path.addArcWithCenter({rect.minX() + r, rect.minY() + r}, r, pi, 1.5 * pi, true);
    path.addLineToPoint({topRight ? rect.maxX() - r : rect.maxX(), rect.minY()});
    if (topRight) path.addArcWithCenter({rect.maxX() - r, rect.minY() + r}, r, 1.5 * pi, 2 * pi, true);
    path.addLineToPoint({rect.maxX(), bottomRight ? rect.maxY() - r : rect.maxY()});
    if (bottomRight) path.addArcWithCenter({rect.maxX() - r, rect.maxY() - r}, r, 0, 0.5 * pi, true);
    path.addLineToPoint({bottomLeft ? rect.minX() + r : rect.minX(), rect.maxY()});
    if (bottomLeft) path.addArcWithCenter({rect.minX() + r, rect.maxY() - r}, r, 0.5 * pi, pi, true);
    // Closing draws the left edge, back up to the starting point.
    path.closePath();
    return path;
}

UIBezierPath UIBezierPath::bezierPathWithRect(const CGRect& rect) {
    UIBezierPath path;
    path.moveToPoint({rect.minX(), rect.minY()});
    path.addLineToPoint({rect.maxX(), rect.minY()});
    path.addLineToPoint({rect.maxX(), rect.maxY()});
    path.addLineToPoint({rect.minX(), rect.maxY()});
    path.closePath();
    return path;
}

CGRect UIBezierPath::bounds() const {
    const double pi = std::numbers::pi;
    // The limits start inside out, so the first point included sets all four.
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    auto include = [&](CGPoint p) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    };
    for (const Element& element : elements_) {
        switch (element.type) {
            case ElementType::MoveTo:
            case ElementType::LineTo:
                include(element.point);
                break;
            case ElementType::QuadCurveTo:
                include(element.point);
                // A quadratic curve stays within the triangle of its ends and control point, so
                // including that point covers the curve without solving for its extremes.
                include(element.controlPoint);
                break;
            case ElementType::Arc: {
                auto at = [&](double angle) {
                    return CGPoint{element.center.x + element.radius * std::cos(angle),
                                   element.center.y + element.radius * std::sin(angle)};
                };
                include(at(element.startAngle));
                include(at(element.endAngle));
                // The arc's extremes are where it crosses the axes through its centre.
                double from = element.clockwise ? element.startAngle : element.endAngle;
                // Swapping the ends lets one rising sweep serve both directions. A clockwise arc
                // from 1.5 pi to 0 has its end raised to 2 pi, and the loop then includes the
                // quarter turns 1.5 pi and 2 pi.
                double to = element.clockwise ? element.endAngle : element.startAngle;
                while (to < from) to += 2 * pi;
                for (double quarter = std::ceil(from / (pi / 2)) * (pi / 2); quarter <= to; quarter += pi / 2)
                    include(at(quarter));
                break;
            }
            case ElementType::Close:
                break;
        }
    }
    // Still inside out means no element had a point, as in an empty path.
    if (minX > maxX) return CGRect();
    return CGRect(minX, minY, maxX - minX, maxY - minY);
}

void UIBezierPath::fill() const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) context->fillPath(*this);
}

void UIBezierPath::stroke() const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) context->strokePath(*this, lineWidth_);
}
