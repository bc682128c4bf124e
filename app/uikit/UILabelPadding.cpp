/*
 * Both overrides must use the same insets: the natural size grows by 16 across and 4 down, and
 * drawing takes the same amounts off again.
 */
#include "app/uikit/UILabelPadding.h"

void UILabelPadding::drawTextInRect(const CGRect& rect) {
    UILabel::drawTextInRect(CGRect(rect.minX() + padding_.left, rect.minY() + padding_.top,
                                   rect.width() - (padding_.left + padding_.right),
                                   rect.height() - (padding_.top + padding_.bottom)));
}

CGSize UILabelPadding::intrinsicContentSize() const {
    CGSize size = UILabel::intrinsicContentSize();
    return {size.width + padding_.left + padding_.right, size.height + padding_.top + padding_.bottom};
}
