/*
 * Sets up a view that takes no touches and whose layer casts a faint black shadow shifted slightly
 * downwards.
 */
#include "platform/components/toptabbar/TopTabBarShadowView.h"

#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"

TopTabBarShadowView::TopTabBarShadowView() {
    setUserInteractionEnabled(false);
    auto shadow = layer();
    shadow->setShadowColor(UIColor::blackColor());
    shadow->setShadowOpacity(0.2F);
    shadow->setShadowRadius(4);
    shadow->setShadowOffset({0, 2});
}
