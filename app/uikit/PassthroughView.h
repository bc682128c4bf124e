#pragma once

#include "platform/uikit/UIView.h"

// A transparent overlay that takes a touch only where one of its visible, interactive
// subviews lies, and lets every other touch fall through to the views behind it.
class PassthroughView : public UIView {
public:
    using UIView::UIView;

    // The point and the subviews' frames are both in this view's coordinates.
    bool pointInside(CGPoint point, const UIEvent* event) const override;
};
