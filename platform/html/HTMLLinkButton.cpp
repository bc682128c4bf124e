/*
 * Grows the bounds evenly about their centre on each axis that falls short: 20 wide with a minimum
 * of 44 gains 12 per side.
 */
#include "platform/html/HTMLLinkButton.h"

#include <algorithm>

bool HTMLLinkButton::pointInside(CGPoint point, const UIEvent* event) const {
    CGRect area = bounds();
    double growX = std::max(0.0, minimumHitSize_.width - area.size.width) / 2;
    double growY = std::max(0.0, minimumHitSize_.height - area.size.height) / 2;
    CGRect hit(area.minX() - growX, area.minY() - growY, area.size.width + 2 * growX,
               area.size.height + 2 * growY);
    return hit.contains(point);
}
