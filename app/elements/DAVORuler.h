#pragma once

#include <memory>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableBackground.h"
#include "app/elements/EditableBorder.h"
#include "app/elements/EditableState.h"

class CAShapeLayer;
class DAVORulerView;
class UIColor;

// The rule element (type "ruler"): a rectangle filled by its view's shape layer, grey unless
// the scripts choose a colour, with an optional border, per-corner radii and a background
// gradient. A tap calls the click function. The path follows the order of the calls: a layout
// draws the plain rectangle, radii draw the rounded outline in the bounds the view has then.
//
// Main thread only.
class DAVORuler : public DAVOElement, public EditableBackground, public EditableBorder, public EditableState {
public:
    bool init() override;

    int gradientDirection() const { return gradientDirection_; }
    const std::shared_ptr<UIColor>& backgroundGradientStartColor() const {
        return backgroundGradientStartColor_;
    }
    const std::shared_ptr<UIColor>& backgroundGradientEndColor() const { return backgroundGradientEndColor_; }
    std::shared_ptr<CAShapeLayer> backgroundLayer() const { return backgroundLayer_.lock(); }

    bool answers(DAVOElementOperation operation) const override;
    // The base layout, then the rectangle from the size as given (not rounded down), half a
    // point beyond the top-left corner.
    void setLayoutWithX(double x, double y, double width, double height) override;
    void setBorderRadius(float radius) override;
    // The rounded outline of quadratic curves; radii are not clamped.
    void setBorderRadiiWithTopLeft(float topLeft, float topRight, float bottomRight,
                                   float bottomLeft) override;
    void setBorderWidth(float width, std::shared_ptr<UIColor> color) override;
    // Removes the gradient and fills the shape.
    void setBackgroundColor(std::shared_ptr<UIColor> color) override;
    // A ruler does not change its look while pressed.
    void setOnClickBackgroundColor(std::shared_ptr<UIColor> color) override {}
    void setBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                           std::shared_ptr<UIColor> endColor, int direction) override;
    void setOnClickBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                                  std::shared_ptr<UIColor> endColor, int direction) override {
    }
    // The state colours; a disabled ruler also ignores taps.
    void setEnabled(bool enabled) override;
    void setDisabledBackgroundColor(std::shared_ptr<UIColor> color) override {
        DAVOElement::setDisabledBackgroundColor(std::move(color));
    }

private:
    std::shared_ptr<DAVORulerView> rulerView_;
    int gradientDirection_ = 0;
    std::shared_ptr<UIColor> backgroundGradientStartColor_;
    std::shared_ptr<UIColor> backgroundGradientEndColor_;
    std::weak_ptr<CAShapeLayer> backgroundLayer_;
};
