#pragma once

#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIRectCorner.h"

// A path kept as its elements, so that its shape can be read back: moves, lines, quadratic
// curves, circular arcs (angles in radians, 0 pointing right, positive angles turning clockwise
// on screen) and closes.
class UIBezierPath {
public:
    enum class ElementType { MoveTo, LineTo, QuadCurveTo, Arc, Close };
    struct Element {
        ElementType type = ElementType::MoveTo;
        CGPoint point;   // MoveTo, LineTo, QuadCurveTo (the end)
        CGPoint center;  // Arc
        double radius = 0;
        double startAngle = 0;
        double endAngle = 0;
        bool clockwise = true;
        CGPoint controlPoint;  // QuadCurveTo
    };

    void moveToPoint(CGPoint point) { elements_.push_back(pointElement(ElementType::MoveTo, point)); }
    void addLineToPoint(CGPoint point) { elements_.push_back(pointElement(ElementType::LineTo, point)); }
    void addQuadCurveToPoint(CGPoint point, CGPoint controlPoint) {
        Element element = pointElement(ElementType::QuadCurveTo, point);
        element.controlPoint = controlPoint;
        elements_.push_back(element);
    }
    // Joins the current point to the arc's start with a straight line.
    void addArcWithCenter(CGPoint center, double radius, double startAngle, double endAngle, bool clockwise) {
        Element element = pointElement(ElementType::Arc, {});
        element.center = center;
        element.radius = radius;
        element.startAngle = startAngle;
        element.endAngle = endAngle;
        element.clockwise = clockwise;
        elements_.push_back(element);
    }
    void closePath() { elements_.push_back(pointElement(ElementType::Close, {})); }

    // A closed rectangle: a move to the top-left corner and lines clockwise round it.
    static UIBezierPath bezierPathWithRect(const CGRect& rect);
    // A closed rectangle, clockwise from the top-left corner, with quarter-circle arcs on the
    // given corners. Radii larger than half the shorter side are cut to it; the height of the
    // radii is not read (circular corners).
    static UIBezierPath bezierPathWithRoundedRect(const CGRect& rect, unsigned corners, CGSize cornerRadii);

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }
    // The smallest rectangle holding every point the path passes through, and the control
    // points of its curves.
    CGRect bounds() const;

    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width) { lineWidth_ = width; }
    // Paint the path into the current graphics context (UIGraphicsGetCurrentContext) with its
    // fill or stroke colour; nothing without a context.
    void fill() const;
    void stroke() const;

private:
    static Element pointElement(ElementType type, CGPoint point) {
        Element element;
        element.type = type;
        element.point = point;
        return element;
    }

    std::vector<Element> elements_;
    double lineWidth_ = 1;
};
