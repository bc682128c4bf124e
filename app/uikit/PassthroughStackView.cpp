/*
 * Turns a hit on the stack itself into no hit.
 */
#include "app/uikit/PassthroughStackView.h"

std::shared_ptr<UIView> PassthroughStackView::hitTest(CGPoint point, const UIEvent* event) {
    auto hit = UIStackView::hitTest(point, event);
    return hit.get() == this ? nullptr : hit;
}
