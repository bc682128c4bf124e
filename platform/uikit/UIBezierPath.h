#pragma once

#include <vector>

#include "platform/uikit/CGGeometry.h"

// A path kept as its elements, so that its shape can be read back: moves, lines, circular arcs
// (angles in radians, 0 pointing right, positive angles turning clockwise on screen) and closes.
class UIBezierPath {
public:
    enum class ElementType { MoveTo, LineTo, Arc, Close };
    struct Element {
        ElementType type = ElementType::MoveTo;
        CGPoint point;   // MoveTo, LineTo
        CGPoint center;  // Arc
        double radius = 0;
        double startAngle = 0;
        double endAngle = 0;
        bool clockwise = true;
    };

    void moveToPoint(CGPoint point) { elements_.push_back({ElementType::MoveTo, point}); }
    void addLineToPoint(CGPoint point) { elements_.push_back({ElementType::LineTo, point}); }
    // Joins the current point to the arc's start with a straight line.
    void addArcWithCenter(CGPoint center, double radius, double startAngle, double endAngle, bool clockwise) {
        elements_.push_back({ElementType::Arc, {}, center, radius, startAngle, endAngle, clockwise});
    }
    void closePath() { elements_.push_back({ElementType::Close}); }

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }

private:
    std::vector<Element> elements_;
};
