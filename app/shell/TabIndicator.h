#pragma once

#include "platform/components/toptabbar/TopTabBarIndicatorTemplate.h"

// The selection indicator of the top tab bar page: a filled underline along the bottom of the
// selected item, as wide as the item.
class TabIndicator : public TopTabBarIndicatorTemplate {
public:
    TabIndicator() = default;

    double underlineHeight() const { return underlineHeight_; }

    TopTabBarIndicatorAttributes indicatorAttributesForContext(
        const TopTabBarIndicatorContext& context) const override;

private:
    const double underlineHeight_ = 3.0;
};
