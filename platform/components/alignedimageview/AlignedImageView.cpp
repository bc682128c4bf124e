/*
 * Works out the rectangle an image takes in its view: the content mode sets the size, then the
 * position follows from it.
 */
#include "platform/components/alignedimageview/AlignedImageView.h"

#include <algorithm>

#include "platform/uikit/UIImage.h"

CGRect AlignedImageView::imageFrame() const {
    auto picture = image();
    if (!picture) return CGRect();
    CGSize box = bounds().size;
    CGSize size = picture->size();
    // An empty image would otherwise divide by zero below.
    if (size.width <= 0 || size.height <= 0) return CGRect();
    switch (contentMode()) {
        case UIViewContentMode::ScaleToFill:
            return CGRect(0, 0, box.width, box.height);
        case UIViewContentMode::ScaleAspectFit:
        case UIViewContentMode::ScaleAspectFill: {
            double sx = box.width / size.width;
            double sy = box.height / size.height;
            // A 200 by 100 image in a 100 by 100 box has ratios 0.5 and 1: fit gives 100 by 50,
            // fill gives 200 by 100 with x at -50.
            double scale =
                contentMode() == UIViewContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
            size = CGSize{size.width * scale, size.height * scale};
            break;
        }
        default:
            break;
    }
    double x = (box.width - size.width) / 2;
    double y = alignTop_ ? 0 : (box.height - size.height) / 2;
    return CGRect(x, y, size.width, size.height);
}
