#pragma once

#include <memory>

#include "platform/uikit/UIButton.h"

class CAGradientLayer;
class UIColor;

// The wide pill-shaped action button: a gradient face, rounded into a capsule on every layout
// pass, with its background swapped while it is highlighted. The style operations give it its
// looks; the last one called wins. Main thread only.
class TallyvaneSubmitButton : public UIButton {
public:
    TallyvaneSubmitButton();
    explicit TallyvaneSubmitButton(const CGRect& frame);

    std::shared_ptr<UIColor> normalBackgroundColor() const { return normalBackgroundColor_; }
    void setNormalBackgroundColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIColor> selectedBackgroundColor() const { return selectedBackgroundColor_; }
    void setSelectedBackgroundColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<CAGradientLayer> gradient() const { return gradient_; }
    std::shared_ptr<UIColor> gradientStartColor() const { return gradientStartColor_; }
    void setGradientStartColor(std::shared_ptr<UIColor> color) { gradientStartColor_ = std::move(color); }
    std::shared_ptr<UIColor> gradientEndColor() const { return gradientEndColor_; }
    void setGradientEndColor(std::shared_ptr<UIColor> color) { gradientEndColor_ = std::move(color); }

    virtual void commonInit();
    // Makes the title fully opaque while the button is held.
    virtual void titleAlphaHack();
    virtual void updateBackgroundForHighlight();
    virtual void applySubmitStyle();
    virtual void applyRedStyle();
    virtual void applyCancelStyle();
    virtual void applyGradient();
    // The gradient layer takes the new colours at the next layout pass.
    virtual void applySecondaryStyle();
    virtual void updateGradientColors();

    void setHighlighted(bool highlighted) override;
    void layoutSubviews() override;

private:
    std::shared_ptr<UIColor> normalBackgroundColor_;
    std::shared_ptr<UIColor> selectedBackgroundColor_;
    std::shared_ptr<CAGradientLayer> gradient_;
    std::shared_ptr<UIColor> gradientStartColor_;
    std::shared_ptr<UIColor> gradientEndColor_;
};
