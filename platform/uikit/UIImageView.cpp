/*
 * Answers layout and accessibility from the image held, with no intrinsic metric and an empty
 * label without one.
 */
#include "platform/uikit/UIImageView.h"

#include "platform/uikit/UIImage.h"

CGSize UIImageView::intrinsicContentSize() const {
    if (!image_) return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    return image_->size();
}

std::string UIImageView::defaultAccessibilityLabel() const {
    return image_ ? image_->accessibilityIdentifier() : std::string();
}
