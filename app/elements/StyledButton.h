#pragma once

#include <limits>
#include <memory>

#include "app/elements/EditableAnchor.h"
#include "app/elements/EditableBackground.h"
#include "app/elements/EditableBorder.h"
#include "app/elements/EditableFont.h"
#include "app/elements/EditablePadding.h"
#include "app/elements/EditableSizeLimits.h"
#include "app/elements/EditableTextAlignment.h"
#include "app/elements/EditableTextBehaviour.h"
#include "app/elements/EventSimulationCapable.h"
#include "platform/uikit/UIButton.h"

// The flat button of script-built pages (the button element and the pickers show one): a grey
// background that turns darker while pressed, an optional pressed title colour, gradients for
// both states, padding, text overflow and alignment with the edge it keeps when it changes
// width, width limits, resizing to its title, an image left of the title, and a dimmed image
// while disabled.
//
// Main thread only. Make it with button() or initWithFrame() on a new object.
class StyledButton : public UIButton,
                     public EditableBorder,
                     public EditableTextBehaviour,
                     public EditableAnchor,
                     public EditablePadding,
                     public EditableBackground,
                     public EditableFont,
                     public EditableSizeLimits,
                     public EventSimulationCapable,
                     public EditableTextAlignment {
public:
    static std::shared_ptr<StyledButton> button();
    // The ten set-up steps; call once, right after making the object.
    void initWithFrame(const CGRect& frame);

    int horizontalAnchor() const { return horizontalAnchor_; }
    int fontStyle() const { return fontStyle_; }
    double fontSize() const { return fontSize_; }
    double minWidth() const { return minWidth_; }
    double maxWidth() const { return maxWidth_; }
    const std::shared_ptr<UIColor>& onClickBackgroundColor() const { return onClickBackgroundColor_; }
    const std::shared_ptr<UIColor>& originalBackgroundColor() const { return originalBackgroundColor_; }
    const std::shared_ptr<UIColor>& onClickFontColor() const { return onClickFontColor_; }
    const std::shared_ptr<UIColor>& originalFontColor() const { return originalFontColor_; }

    // EditableFont
    void setFontColor(std::shared_ptr<UIColor> color) override;
    void setFontSize(double size) override;
    void setFontStyle(int style) override;
    void setOnClickFontColor(std::shared_ptr<UIColor> color) override {
        onClickFontColor_ = std::move(color);
    }
    void reloadFont();

    // EditableBackground: the colour shown when not pressed (also pressed while no pressed
    // colour is set).
    void setBackgroundColor(std::shared_ptr<UIColor> color) override;
    void setOnClickBackgroundColor(std::shared_ptr<UIColor> color) override {
        onClickBackgroundColor_ = std::move(color);
    }
    void setBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                           std::shared_ptr<UIColor> endColor, int direction) override;
    // Drawn at the next press.
    void setOnClickBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                                  std::shared_ptr<UIColor> endColor, int direction) override;
    void drawGradient(bool pressed);

    // EditablePadding: the content insets.
    void setPaddingTop(float top, float right, float bottom, float left) override;
    // EditableTextBehaviour
    void setTextOverflow(int overflow) override;
    void setTextMaxLines(int lines) override;
    // EditableTextAlignment: right, left and centred set the title alignment and the kept edge.
    void setTextAlignment(int alignment) override;
    // EditableAnchor: right (2) and left (4) are kept, top and bottom ignored, anything else none.
    void setAnchor(int anchor) override;
    // EditableBorder
    void setBorderWidth(float width, std::shared_ptr<UIColor> color) override;
    void setBorderRadius(float radius) override;
    // EditableSizeLimits: a new limit applies at once.
    void setMinWidth(double width) override;
    void setMaxWidth(double width) override;
    void resizeAccordingToText() override;
    void resizeFrameWithLimits();
    // EventSimulationCapable: a tap's touch-up-inside to every target.
    bool simulateClick() override;

    // Also stored for the selected and highlighted states, so that pressing keeps the image.
    void setImage(std::shared_ptr<UIImage> image, UIControlState state) override;
    // Disabling dims the normal image to alpha 0.1 for the disabled state.
    void setEnabled(bool enabled) override;
    bool hasTextAndImage() const;

    void buttonTouchDown();
    void buttonTouchUp();

    void layoutSubviews() override;

private:
    int horizontalAnchor_ = 0;
    int fontStyle_ = 1;
    double fontSize_ = 10;
    int gradientDirection_ = 0;
    int onClickGradientDirection_ = 0;
    double minWidth_ = -static_cast<double>(std::numeric_limits<float>::max());
    double maxWidth_ = static_cast<double>(std::numeric_limits<float>::max());
    std::shared_ptr<UIColor> onClickBackgroundColor_;
    std::shared_ptr<UIColor> originalBackgroundColor_;
    std::shared_ptr<UIColor> backgroundGradientStartColor_;
    std::shared_ptr<UIColor> backgroundGradientEndColor_;
    std::shared_ptr<UIColor> onClickBackgroundGradientStartColor_;
    std::shared_ptr<UIColor> onClickBackgroundGradientEndColor_;
    std::shared_ptr<UIColor> onClickFontColor_;
    std::shared_ptr<UIColor> originalFontColor_;
};
