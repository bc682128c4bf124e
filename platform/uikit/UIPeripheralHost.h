#pragma once

#include "platform/uikit/UIView.h"

// The keyboard's host view on systems from 3.2 to before 8. The keyboard window holds it while the
// keyboard shows; apps find it by the name its description starts with.
class UIPeripheralHost : public UIView {
public:
    using UIView::UIView;
};
