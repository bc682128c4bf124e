#pragma once

#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UIView.h"

// The card container of dialogs and cards. So far: which corners it rounds and by how much.
class UIShadowView : public UIView {
public:
    using UIView::UIView;

    unsigned roundCorners() const { return roundCorners_; }
    void setRoundCorners(unsigned corners) {
        roundCorners_ = corners;
        setNeedsDisplay();
    }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) {
        cornerRadius_ = radius;
        setNeedsDisplay();
    }

private:
    unsigned roundCorners_ = 0;
    double cornerRadius_ = 0;
};
