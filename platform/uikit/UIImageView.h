#pragma once

#include <memory>
#include <string>

#include "platform/uikit/UIView.h"

class UIImage;

// Shows an image.
// As on the platform, it lets touches through to what is behind it unless code turns its user
// interaction on.
class UIImageView : public UIView {
public:
    UIImageView() { setUserInteractionEnabled(false); }
    explicit UIImageView(const CGRect& frame) : UIView(frame) { setUserInteractionEnabled(false); }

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
