#pragma once

#include "platform/uikit/UIView.h"

// The keyboard's host view on systems from 8 on. The keyboard window holds it while the
// keyboard shows; apps find it by the name its description starts with.
class UIInputSetContainerView : public UIView {
public:
    using UIView::UIView;
};
