/*
 * Draws the selection underline as a closed rectangle hugging the bottom edge of the bounds in the
 * context.
 */
#include "app/shell/TabIndicator.h"

TopTabBarIndicatorAttributes TabIndicator::indicatorAttributesForContext(
    const TopTabBarIndicatorContext& context) const {
    const CGRect& bounds = context.bounds;
    // With y growing downwards, bounds 80 wide and 48 high give a rectangle from y 45 to 48.
    CGRect underline(bounds.minX(), bounds.maxY() - underlineHeight_, bounds.width(), underlineHeight_);
    TopTabBarIndicatorAttributes attributes;
    attributes.path.moveToPoint({underline.minX(), underline.minY()});
    attributes.path.addLineToPoint({underline.maxX(), underline.minY()});
    attributes.path.addLineToPoint({underline.maxX(), underline.maxY()});
    attributes.path.addLineToPoint({underline.minX(), underline.maxY()});
    attributes.path.closePath();
    return attributes;
}
