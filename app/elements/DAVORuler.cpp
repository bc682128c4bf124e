/*
 * Draws the ruler through the shape layer that backs its view: layout and radii set the layer's
 * path, the colour calls its fill and stroke. init() has to come first, because it makes
 * rulerView_, which several methods use without a check. Layout and radii each replace the whole
 * path, so the later call wins: a layout after the radii brings back square corners until the
 * radii are set again.
 */
#include "app/elements/DAVORuler.h"

#include "app/elements/DAVORulerView.h"
#include "app/elements/ElementStyle.h"
#include "app/elements/UIViewDrawing.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/UIBezierPath.h"
#include "platform/uikit/UITapGestureRecognizer.h"

TALLYVANE_REGISTER_CLASS(DAVORuler);

bool DAVORuler::init() {
    rulerView_ = std::make_shared<DAVORulerView>();
    rulerView_->setClipsToBounds(true);
    setView(rulerView_);
    auto layer = rulerView_->shapeLayer();
    // Held weakly, as the layer belongs to the view. It has to be set before the default colour
    // below, which reaches the layer through this field.
    backgroundLayer_ = layer;
    layer->setAllowsEdgeAntialiasing(false);
    setBackgroundColor(ElementStyle::callShared(&ElementStyle::rulerGray));

    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The element owns the view and the view its recognizer, so a strong capture here would close
    // a circle and keep all three alive.
    std::weak_ptr<DAVOElement> weak = shared_from_this();
    tap->addTarget(std::weak_ptr<void>(shared_from_this()),
                   [weak](const std::shared_ptr<UIGestureRecognizer>&) {
                       if (auto element = weak.lock()) element->callOnClickHandler();
                   });
    rulerView_->addGestureRecognizer(tap);
    return true;
}

bool DAVORuler::answers(DAVOElementOperation operation) const {
    switch (operation) {
        case DAVOElementOperation::SetBackgroundColor:
        case DAVOElementOperation::SetBackgroundGradient:
        case DAVOElementOperation::SetOnClickBackgroundGradient:
        case DAVOElementOperation::SetBorderRadii:
        case DAVOElementOperation::SetEnabled:
            return true;
        default:
            return DAVOElement::answers(operation);
    }
}

void DAVORuler::setLayoutWithX(double x, double y, double width, double height) {
    DAVOElement::setLayoutWithX(x, y, width, height);
    auto layer = backgroundLayer();
    if (!layer) return;
    // The added half point makes up for the shifted origin, so the right and bottom edges land on
    // the given size: 100 by 2 gives x from -0.5 to 100 and y from -0.5 to 2.
    layer->setPath(UIBezierPath::bezierPathWithRect(CGRect(-0.5, -0.5, width + 0.5, height + 0.5)));
}

void DAVORuler::setBorderRadius(float radius) {
    setBorderRadiiWithTopLeft(radius, radius, radius, radius);
}

// The outline lies half a point inside the bounds, so a border one point wide, centred on the
// path, stays within them. It runs clockwise from the top left, each curve using the square corner
// as its control point. In a view of 100 by 40 with radii of 8, the top edge goes from (8.5, 0.5)
// to (91.5, 0.5) and curves to (99.5, 8.5). A radius of 0 leaves that corner square.
void DAVORuler::setBorderRadiiWithTopLeft(float topLeft, float topRight, float bottomRight,
                                          float bottomLeft) {
    auto layer = backgroundLayer();
    if (!layer) return;
    const CGRect bounds = rulerView_->bounds();
    const double left = bounds.minX() + 0.5;
    const double top = bounds.minY() + 0.5;
    const double right = bounds.minX() + bounds.width() - 0.5;
    const double bottom = bounds.minY() + bounds.height() - 0.5;
    UIBezierPath path;
    path.moveToPoint({left + topLeft, top});
    path.addLineToPoint({right - topRight, top});
    path.addQuadCurveToPoint({right, top + topRight}, {right, top});
    path.addLineToPoint({right, bottom - bottomRight});
    path.addQuadCurveToPoint({right - bottomRight, bottom}, {right, bottom});
    path.addLineToPoint({left + bottomLeft, bottom});
    path.addQuadCurveToPoint({left, bottom - bottomLeft}, {left, bottom});
    path.addLineToPoint({left, top + topLeft});
    path.addQuadCurveToPoint({left + topLeft, top}, {left, top});
    path.closePath();
    layer->setPath(std::move(path));
}

void DAVORuler::setBorderWidth(float width, std::shared_ptr<UIColor> color) {
    auto layer = backgroundLayer();
    if (!layer) return;
    // Width and colour belong to the layer, not to the path, so the border survives a new layout
    // or new radii.
    layer->setLineWidth(width);
    layer->setStrokeColor(std::move(color));
}

void DAVORuler::setBackgroundColor(std::shared_ptr<UIColor> color) {
    // Only the drawn gradient goes; the gradient fields keep the colours and direction last given.
    UIViewDrawing::removeBackgroundGradientLayer(*rulerView_);
    if (auto layer = backgroundLayer()) layer->setFillColor(std::move(color));
}

void DAVORuler::setBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                                  std::shared_ptr<UIColor> endColor, int direction) {
    // With either colour absent, the gradient shown and the stored fields stay as they were.
    if (!topColor || !endColor) return;
    backgroundGradientStartColor_ = topColor;
    backgroundGradientEndColor_ = endColor;
    gradientDirection_ = direction;
    UIViewDrawing::drawGradientWithStartColor(*rulerView_, std::move(topColor), std::move(endColor),
                                              direction);
}

void DAVORuler::setEnabled(bool enabled) {
    rulerView_->setUserInteractionEnabled(enabled);
    setControlEnabledColor(rulerView_, enabled);
}
