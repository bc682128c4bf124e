#include "platform/uikit/UIImageView.h"

#include "platform/uikit/UIImage.h"

CGSize UIImageView::intrinsicContentSize() const {
    if (!image_) return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    return image_->size();
}
