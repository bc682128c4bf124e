#pragma once

#include "platform/uikit/UIView.h"

// The keyboard's view on systems before 3.2. The keyboard window holds it while the
// keyboard shows; apps find it by the name its description starts with.
class UIKeyboard : public UIView {
public:
    using UIView::UIView;
};
