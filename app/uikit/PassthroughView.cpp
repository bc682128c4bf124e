/*
 * Accepts a point at the first visible, interactive subview whose frame contains it; without one,
 * or without subviews, the point is refused.
 */
#include "app/uikit/PassthroughView.h"

bool PassthroughView::pointInside(CGPoint point, const UIEvent*) const {
    for (const auto& subview : subviews()) {
        if (!subview->isHidden() && subview->alpha() > 0 && subview->isUserInteractionEnabled() &&
            subview->frame().contains(point)) {
            return true;
        }
    }
    return false;
}
