#pragma once

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIImageView.h"

// An image view that can keep its scaled image against the top of its bounds instead of
// centring it; the rest of the placement follows the content mode.
class AlignedImageView : public UIImageView {
public:
    using UIImageView::UIImageView;

    bool alignTop() const { return alignTop_; }
    void setAlignTop(bool alignTop) { alignTop_ = alignTop; }

    // Where the image is drawn in the bounds: scaled by the content mode (aspect fit, aspect
    // fill, stretched, or at its own size), centred horizontally, and at the top or centred
    // vertically. Zero without an image.
    CGRect imageFrame() const;

private:
    bool alignTop_ = false;
};
