#pragma once

#include "platform/uikit/UIStackView.h"

// A stack view laid over other content: a touch that hits none of its arranged controls falls
// through to the views behind it, as PassthroughView does for a plain overlay. Its flexible
// views should be PassthroughViews too, so the room they fill lets touches through as well.
class PassthroughStackView : public UIStackView {
public:
    using UIStackView::UIStackView;

    std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event) override;
};
