#pragma once

#include <memory>
#include <string>

#include "platform/uikit/UIView.h"

class UIImage;

// Shows an image.
class UIImageView : public UIView {
public:
    using UIView::UIView;

    std::shared_ptr<UIImage> image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image) {
        if (image != image_) invalidateIntrinsicContentSize();
        image_ = std::move(image);
    }
    // The image's size in points; none without an image.
    CGSize intrinsicContentSize() const override;

protected:
    // The name of the image shown.
    std::string defaultAccessibilityLabel() const override;

private:
    std::shared_ptr<UIImage> image_;
};
