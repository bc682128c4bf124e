#pragma once

#include <memory>

#include "platform/uikit/UIView.h"

class UIImage;

// Shows an image.
class UIImageView : public UIView {
public:
    using UIView::UIView;

    std::shared_ptr<UIImage> image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image) { image_ = std::move(image); }

private:
    std::shared_ptr<UIImage> image_;
};
