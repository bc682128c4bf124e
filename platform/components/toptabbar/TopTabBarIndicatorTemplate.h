#pragma once

#include "platform/components/toptabbar/TopTabBarIndicatorAttributes.h"
#include "platform/components/toptabbar/TopTabBarIndicatorContext.h"

// Draws the selection indicator of a top tab bar under the selected item.
class TopTabBarIndicatorTemplate {
public:
    virtual ~TopTabBarIndicatorTemplate() = default;

    virtual TopTabBarIndicatorAttributes indicatorAttributesForContext(
        const TopTabBarIndicatorContext& context) const = 0;
};
