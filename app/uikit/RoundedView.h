#pragma once

#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UIView.h"

// A view clipped to its bounds with the chosen corners rounded. The clip is made when the view
// draws, so changing corners or radius shows at the next drawing pass; setCorners asks for one.
class RoundedView : public UIView {
public:
    using UIView::UIView;

    unsigned corners() const { return corners_; }
    void setCorners(unsigned corners) { corners_ = corners; }
    double radius() const { return radius_; }
    void setRadius(double radius) { radius_ = radius; }
    void setCorners(unsigned corners, double radius);

    void drawRect(const CGRect& rect) override;
    // Drawn when it first appears, as the platform does.
    void didMoveToWindow() override {
        if (window()) setNeedsDisplay();
    }

private:
    unsigned corners_ = UIRectCornerAllCorners;
    double radius_ = 4;
};
