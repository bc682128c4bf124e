#pragma once

#include <memory>

#include "platform/uikit/UIBezierPath.h"
#include "platform/uikit/UIView.h"

class CAShapeLayer;
class UIColor;

// The app's activity indicator: a thin ring in the secondary colour with a half-ring segment in
// the primary colour, the whole view turning a quarter turn every 0.15 s while it is shown.
// Main thread only.
class TallyvaneLoadingSpinner : public UIView {
public:
    TallyvaneLoadingSpinner();
    explicit TallyvaneLoadingSpinner(const CGRect& frame);

    std::shared_ptr<UIColor> primaryColor() const { return primaryColor_; }
    void setPrimaryColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIColor> secondaryColor() const { return secondaryColor_; }
    void setSecondaryColor(std::shared_ptr<UIColor> color);
    double diameter() const { return diameter_; }
    void setDiameter(double diameter);
    double thickness() const { return thickness_; }
    void setThickness(double thickness);
    bool isAnimating() const { return isAnimating_; }
    void setIsAnimating(bool animating) { isAnimating_ = animating; }

    virtual std::shared_ptr<CAShapeLayer> drawPrimarySegment(double innerRadius, double outerRadius);
    virtual std::shared_ptr<CAShapeLayer> drawSegment(const std::shared_ptr<UIColor>& color,
                                                      double innerRadius, double outerRadius,
                                                      double startAngle, double endAngle);
    virtual void rotateQuarterTurn();
    // Does not look at isAnimating: a second call while running starts a second chain.
    virtual void startAnimating();
    // The quarter turn under way finishes and the chain ends there.
    virtual void stopAnimating();
    // A band between radii innerRadius + inset and outerRadius − inset from startAngle to
    // endAngle, its ends cut by a chord of `inset`.
    virtual UIBezierPath segmentPath(CGPoint center, double startAngle, double endAngle, double innerRadius,
                                     double outerRadius, double inset);

    void drawRect(const CGRect& rect) override;
    // Drawn when it first appears, as the platform does.
    void didMoveToWindow() override {
        if (window()) setNeedsDisplay();
    }

private:
    void redrawOnChange() { setNeedsDisplay(); }

    std::shared_ptr<UIColor> primaryColor_;
    std::shared_ptr<UIColor> secondaryColor_;
    double diameter_ = 40;
    double thickness_ = 2;
    bool isAnimating_ = false;
};
