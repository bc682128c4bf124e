#pragma once

#include "platform/uikit/UIButton.h"

// One chip of a TagChipView: an optional square image at the left, vertically centred, and
// the title after it, both inside the chip's horizontal padding.
class TagChipButton : public UIButton {
public:
    using UIButton::UIButton;

    double paddingX() const { return paddingX_; }
    void setPaddingX(double padding) { paddingX_ = padding; }
    double imageSize() const { return imageSize_; }
    void setImageSize(double size) { imageSize_ = size; }
    // The width its chip view measured for it; kept until the font or the measure changes.
    double measuredWidth() const { return measuredWidth_; }
    void setMeasuredWidth(double width) { measuredWidth_ = width; }

    void layoutSubviews() override;

private:
    double paddingX_ = 10;
    double imageSize_ = 20;
    double measuredWidth_ = 0;
};
