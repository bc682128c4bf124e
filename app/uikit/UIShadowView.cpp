/*
 * Draws a rounded card with border and shadow through a subview larger than the container.
 * awakeFromNib installs the subview behind the content, layoutSubviews sizes it to leave room for
 * the blur, and its drawRect takes the same blur off again to find the card. Most setters just
 * store a value and request a repaint, and the painter reads the values from its superview when it
 * draws.
 */
#include "app/uikit/UIShadowView.h"

#include "platform/uikit/CGContext.h"
#include "platform/uikit/UIBezierPath.h"
#include "platform/uikit/UIColor.h"

namespace {
// Paints the card of the UIShadowView it sits in, reading every setting from it.
class InternalShadowView : public UIView {
public:
    void drawRect(const CGRect& rect) override {
        auto owner = std::dynamic_pointer_cast<UIShadowView>(superview());
        CGContext* context = UIGraphicsGetCurrentContext();
        if (!owner || !context) return;
        double blur = owner->shadowBlurRadius();
        // Undoes the margin added by layoutSubviews. For a 100 by 50 container and blur 6 the
        // subview measures 112 by 62, and the card becomes (6, 6, 100, 50), exactly over the
        // container.
        CGRect card(blur, blur, rect.width() - 2 * blur, rect.height() - 2 * blur);
        UIBezierPath path = UIBezierPath::bezierPathWithRoundedRect(
            card, owner->roundCorners(), {owner->cornerRadius(), owner->cornerRadius()});

        context->saveGState();
        // The shadow stays in force until restoreGState, so the fill and the border stroke both
        // cast it.
        context->setShadow(owner->shadowOffset(), blur, owner->shadowColor());
        if (auto fill = owner->backgroundColor()) context->setFillColor(fill);
        path.fill();
        context->setStrokeColor(owner->borderColor());
        path.setLineWidth(owner->borderWidth());
        path.stroke();
        context->restoreGState();
        UIView::drawRect(card);
    }
};
}  // namespace

UIShadowView::UIShadowView() : UIShadowView(CGRect()) {}

UIShadowView::UIShadowView(const CGRect& frame)
    : UIView(frame),
      internalShadowView_(std::make_shared<InternalShadowView>()),
      shadowColor_(UIColor::colorWithRed(0, 0, 0, 0.6)),
      borderColor_(UIColor::blackColor()) {}

std::shared_ptr<UIView> UIShadowView::internalShadowView() const {
    return internalShadowView_;
}

void UIShadowView::setRoundCorners(unsigned corners) {
    roundCorners_ = corners;
    repaint();
}

void UIShadowView::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    repaint();
}

void UIShadowView::setShadowColor(std::shared_ptr<UIColor> color) {
    shadowColor_ = std::move(color);
    repaint();
}

void UIShadowView::setShadowOffset(CGSize offset) {
    shadowOffset_ = offset;
    repaint();
}

void UIShadowView::setShadowBlurRadius(double radius) {
    shadowBlurRadius_ = radius;
    if (internalShadowView_->superview()) repaint();
}

void UIShadowView::setBorderColor(std::shared_ptr<UIColor> color) {
    borderColor_ = std::move(color);
    repaint();
}

void UIShadowView::setBorderWidth(double width) {
    borderWidth_ = width;
    repaint();
}

void UIShadowView::setShouldShadowBeExtended(bool extended) {
    shouldShadowBeExtended_ = extended;
    repaint();
}

void UIShadowView::awakeFromNib() {
    insertSubviewAtIndex(internalShadowView_, 0);
    internalShadowView_->setBackgroundColor(UIColor::clearColor());
    UIView::awakeFromNib();
    // The base setter is named explicitly because this class's own setBackgroundColor only stores
    // the card colour; calling that one would make the card clear.
    UIView::setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(false);
}

void UIShadowView::layoutSubviews() {
    double blur = shadowBlurRadius_;
    CGSize size = frame().size;
    CGRect placed(-blur, -blur, size.width + 2 * blur, size.height + 2 * blur);
    if (shouldShadowBeExtended_) {
        // With height 50 and blur 6 the subview runs from -12 to 56, so its lower edge stays put
        // while the card inside grows from 50 to 56 high, starting at -6.
        placed.origin.y = -2 * blur;
        placed.size.height = size.height + 3 * blur;
    }
    internalShadowView_->setFrame(placed);
    repaint();
    UIView::layoutSubviews();
}

void UIShadowView::repaint() {
    internalShadowView_->setNeedsDisplay();
}
