#pragma once

#include "platform/uikit/TopTabBarIndicatorAttributes.h"
#include "platform/uikit/TopTabBarIndicatorContext.h"

// Draws the selection indicator of a top tab bar under the selected item.
class TopTabBarIndicatorTemplate {
public:
    virtual ~TopTabBarIndicatorTemplate() = default;

    virtual TopTabBarIndicatorAttributes indicatorAttributesForContext(
        const TopTabBarIndicatorContext& context) const = 0;
};
