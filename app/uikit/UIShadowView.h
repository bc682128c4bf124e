#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UIView.h"

class UIColor;

// A container that paints a card behind its content: a rectangle with the chosen corners
// rounded, filled with the background colour its interface file gives it, outlined by an
// optional border and casting a soft shadow. The painting happens in a subview behind all others
// that reaches past the container's edges by the blur radius, so the shadow is not cut off; the
// container itself stays clear and does not clip.
//
// The painting subview is installed by awakeFromNib only: a container made in code paints
// nothing. Main thread only; make with std::make_shared.
class UIShadowView : public UIView {
public:
    UIShadowView();
    explicit UIShadowView(const CGRect& frame);

    // The painting subview (it draws in its own coordinates; see layoutSubviews for its frame).
    std::shared_ptr<UIView> internalShadowView() const;

    unsigned roundCorners() const { return roundCorners_; }
    void setRoundCorners(unsigned corners);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    std::shared_ptr<UIColor> shadowColor() const { return shadowColor_; }
    void setShadowColor(std::shared_ptr<UIColor> color);
    CGSize shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(CGSize offset);
    double shadowBlurRadius() const { return shadowBlurRadius_; }
    // Repaints only once the painting subview is installed; the next layout uses it anyway.
    void setShadowBlurRadius(double radius);
    std::shared_ptr<UIColor> borderColor() const { return borderColor_; }
    void setBorderColor(std::shared_ptr<UIColor> color);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    bool shouldShadowBeExtended() const { return shouldShadowBeExtended_; }
    // Grows the card upwards by one blur radius.
    void setShouldShadowBeExtended(bool extended);

    // The card's fill colour: the container's own background stays as awakeFromNib leaves it
    // (clear), and the new fill shows at the next repaint.
    std::shared_ptr<UIColor> backgroundColor() const { return cardColor_; }
    void setBackgroundColor(std::shared_ptr<UIColor> color) override { cardColor_ = std::move(color); }

    void awakeFromNib() override;
    // Frames the painting subview at (-b, -b, W + 2b, H + 2b) for blur radius b, or from -2b
    // with height H + 3b when extended, and repaints it.
    void layoutSubviews() override;

private:
    void repaint();

    std::shared_ptr<UIView> internalShadowView_;
    unsigned roundCorners_ = 0;
    double cornerRadius_ = 0;
    std::shared_ptr<UIColor> shadowColor_;
    CGSize shadowOffset_{0, -1};
    double shadowBlurRadius_ = 6;
    std::shared_ptr<UIColor> borderColor_;
    double borderWidth_ = 0;
    std::shared_ptr<UIColor> cardColor_;
    bool shouldShadowBeExtended_ = false;
};
