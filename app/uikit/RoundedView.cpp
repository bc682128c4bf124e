/*
 * Clips the view with a mask rebuilt from the current bounds, corners and radius at each draw, so
 * a new size also needs a drawing pass to show.
 */
#include "app/uikit/RoundedView.h"

#include <memory>

#include "platform/uikit/CALayer.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/UIBezierPath.h"

void RoundedView::setCorners(unsigned corners, double radius) {
    corners_ = corners;
    radius_ = radius;
    setNeedsDisplay();
}

void RoundedView::drawRect(const CGRect& rect) {
    UIView::drawRect(rect);
    auto mask = std::make_shared<CAShapeLayer>();
    mask->setPath(UIBezierPath::bezierPathWithRoundedRect(bounds(), corners_, {radius_, radius_}));
    layer()->setMask(mask);
}
