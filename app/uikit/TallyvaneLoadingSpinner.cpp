/*
 * Draws a two-colour ring and keeps it turning. drawRect() derives two radii from diameter and
 * thickness, paints the full ring, uses the same shape as the layer's mask and paints the primary
 * arc on top. startAnimating() shows the view and begins a chain in which each finished quarter
 * turn starts the next. The chain looks only at the hidden flag, so hiding the view is what ends
 * it; isAnimating_ is just a record for callers.
 */
#include "app/uikit/TallyvaneLoadingSpinner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/uikit/UIColorTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/CGContext.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIViewAnimator.h"

namespace {
constexpr double kQuarterTurnDuration = 0.15;
constexpr double kRingInset = 2;
constexpr double kFullRingEndAngle = 7;  // past a full turn, so both arcs close
constexpr double kPrimaryEndAngle = 3.14;

// The angle whose chord at that radius is the inset; a radius too small for the chord gets the
// widest angle instead of NaN.
double chordAngle(double inset, double radius) {
    // A chord of length c in a circle of radius r spans 2·asin(c / 2r): inset 2 at radius 18 gives
    // 2·asin(1/18), about 0.111 radians. At radius 0 the quotient is infinite and the clamp turns
    // it into a half turn.
    return 2 * std::asin(std::clamp((inset / 2) / radius, -1.0, 1.0));
}
}  // namespace

TallyvaneLoadingSpinner::TallyvaneLoadingSpinner() : TallyvaneLoadingSpinner(CGRect()) {}

TallyvaneLoadingSpinner::TallyvaneLoadingSpinner(const CGRect& frame)
    : UIView(frame), primaryColor_(UIColorTallyvane::brandGreen()), secondaryColor_(UIColor::whiteColor()) {}

void TallyvaneLoadingSpinner::setPrimaryColor(std::shared_ptr<UIColor> color) {
    primaryColor_ = std::move(color);
    redrawOnChange();
}

void TallyvaneLoadingSpinner::setSecondaryColor(std::shared_ptr<UIColor> color) {
    secondaryColor_ = std::move(color);
    redrawOnChange();
}

void TallyvaneLoadingSpinner::setDiameter(double diameter) {
    diameter_ = diameter;
    redrawOnChange();
}

void TallyvaneLoadingSpinner::setThickness(double thickness) {
    thickness_ = thickness;
    redrawOnChange();
}

void TallyvaneLoadingSpinner::drawRect(const CGRect&) {
    double outerRadius = diameter_ / 2;
    // The 4 is twice kRingInset, which segmentPath() takes off again. With diameter 40 and
    // thickness 2 the radii are 20 and 14, and the band runs from 16 to 18, as wide as the
    // thickness.
    double innerRadius = outerRadius - (thickness_ + 4);
    auto ring = drawSegment(secondaryColor_, innerRadius, outerRadius, 0, kFullRingEndAngle);
    // The mask is replaced on each draw, so it follows a new diameter or thickness.
    layer()->setMask(ring);
    drawPrimarySegment(innerRadius, outerRadius);
}

std::shared_ptr<CAShapeLayer> TallyvaneLoadingSpinner::drawPrimarySegment(double innerRadius,
                                                                          double outerRadius) {
    return drawSegment(primaryColor_, innerRadius, outerRadius, 0, kPrimaryEndAngle);
}

std::shared_ptr<CAShapeLayer> TallyvaneLoadingSpinner::drawSegment(const std::shared_ptr<UIColor>& color,
                                                                   double innerRadius, double outerRadius,
                                                                   double startAngle, double endAngle) {
    // Centred on the spinner's own bounds, where the drawing and the mask live, so that a spinner
    // placed away from its superview's origin keeps its ring inside itself.
    CGRect box = bounds();
    CGPoint middle{box.midX(), box.midY()};
    UIBezierPath path = segmentPath(middle, startAngle, endAngle, innerRadius, outerRadius, kRingInset);
    // Without a current context nothing is painted, but the shape is still built and returned.
    if (CGContext* context = UIGraphicsGetCurrentContext()) {
        context->setFillColor(color);
        path.fill();
        context->setStrokeColor(color);
        path.stroke();
    }
    auto shape = std::make_shared<CAShapeLayer>();
    shape->setPath(path);
    return shape;
}

UIBezierPath TallyvaneLoadingSpinner::segmentPath(CGPoint center, double startAngle, double endAngle,
                                                  double innerRadius, double outerRadius, double inset) {
    double innerAngle = chordAngle(inset, innerRadius + inset);
    double outerAngle = chordAngle(inset, outerRadius - inset);
    UIBezierPath path;
    // The inner arc runs backwards and the outer one forwards, so the joins between them are the
    // two short ends of the band. For 0 to 3.14 with the default sizes, the inner arc goes from
    // about 3.01 to 0.13 and the outer from 0.11 to 3.03.
    path.addArcWithCenter(center, innerRadius + inset, endAngle - innerAngle, startAngle + innerAngle, false);
    path.addArcWithCenter(center, outerRadius - inset, startAngle + outerAngle, endAngle - outerAngle, true);
    path.closePath();
    return path;
}

void TallyvaneLoadingSpinner::rotateQuarterTurn() {
    // Held weakly so that a pending turn does not keep a discarded spinner alive.
    std::weak_ptr<TallyvaneLoadingSpinner> weak =
        std::static_pointer_cast<TallyvaneLoadingSpinner>(sharedFromThis<UIView>());
    UIView::animate(
        kQuarterTurnDuration, 0, UIViewAnimationOptionCurveLinear,
        [weak] {
            if (auto spinner = weak.lock()) {
                // The turn is added to the current transform, so each link of the chain continues
                // where the last one stopped.
                spinner->setTransform(
                    spinner->transform().concat(CGAffineTransform::makeRotation(std::numbers::pi / 2)));
            }
        },
        [weak](bool) {
            auto spinner = weak.lock();
            // The finished flag is ignored: an interrupted turn also goes on while the view is
            // shown.
            if (spinner && !spinner->isHidden()) spinner->rotateQuarterTurn();
        });
}

void TallyvaneLoadingSpinner::startAnimating() {
    setHidden(false);
    isAnimating_ = true;
    rotateQuarterTurn();
}

void TallyvaneLoadingSpinner::stopAnimating() {
    setHidden(true);
    isAnimating_ = false;
}
