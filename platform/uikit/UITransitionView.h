#pragma once

#include "platform/uikit/UIView.h"

// The container in which the platform shows a presented controller's view, or a navigation
// controller's top page.
class UITransitionView : public UIView {
public:
    using UIView::UIView;
};
