#pragma once

#include <memory>
#include <string>

#include "platform/components/floatingbutton/FloatingActionButton.h"

class CALayer;
class UILabel;

// A floating green pill that sticks out from the right edge of the screen above the bottom,
// with a white icon and a short white text; a page lays it over a long list and hears its taps
// as the floating button's delegate. Its frame is an S × S square (S the larger of width and
// height); the pill, W + H long and H high, starts at its left edge and reaches past the right
// edge of the screen. Main thread only.
class ScrollButton : public FloatingActionButton {
public:
    ScrollButton(double width, double height);
    explicit ScrollButton(const CGRect& frame);

    void setUp(double width, double height);
    void setButtonText(const std::string& text);
    void add(const std::shared_ptr<UIView>& view);

    void buildLayers();
    void updateFrame(double bottomOffset);
    void resetPosition(double bottomOffset);
    void alignToSuperviewTrailingEdge();
    static bool isSingleTap(const Touches& touches);

    std::shared_ptr<CALayer> backgroundLayer() const { return backgroundLayer_; }
    std::shared_ptr<UILabel> label() const { return label_; }
    const std::string& buttonText() const { return buttonText_; }
    double height() const { return height_; }
    double width() const { return width_; }

    void drawRect(const CGRect& rect) override;
    // Drawn when it first appears, as the platform does.
    void didMoveToWindow() override {
        if (window()) setNeedsDisplay();
    }
    void touchesBegan(const Touches& touches, const UIEvent* event) override;
    void touchesEnded(const Touches& touches, const UIEvent* event) override;

private:
    std::shared_ptr<CALayer> backgroundLayer_;
    std::shared_ptr<UILabel> label_;
    std::string buttonText_;
    double height_ = 0;
    double width_ = 0;
    std::shared_ptr<UIView> backgroundHost_;
    std::shared_ptr<UIView> labelHost_;
};
