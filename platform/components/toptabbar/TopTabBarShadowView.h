#pragma once

#include "platform/uikit/UIView.h"

// The drop shadow a top tab bar controller lays along its bar's edge: a view whose layer
// carries the shadow (recorded state).
class TopTabBarShadowView : public UIView {
public:
    TopTabBarShadowView();
};
