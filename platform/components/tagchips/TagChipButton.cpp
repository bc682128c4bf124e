/*
 * Places a chip's image and title from left to right, letting the title fill what is left.
 */
#include "platform/components/tagchips/TagChipButton.h"

#include <algorithm>

#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

void TagChipButton::layoutSubviews() {
    CGRect bounds = this->bounds();
    double x = paddingX_;
    if (currentImage()) {
        double side = std::min(imageSize_, bounds.height());
        imageView()->setFrame(CGRect(x, (bounds.height() - side) / 2, side, side));
        // Half a padding separates image and title: with the defaults, the title starts at 10 + 20
        // + 5 = 35.
        x += side + paddingX_ / 2;
    }
    titleLabel()->setFrame(CGRect(x, 0, std::max(0.0, bounds.width() - x - paddingX_), bounds.height()));
}
