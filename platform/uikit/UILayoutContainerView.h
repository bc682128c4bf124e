#pragma once

#include <functional>

#include "platform/uikit/UIView.h"

// The view of a container controller; it lets the controller place its bars and content
// whenever it is laid out.
class UILayoutContainerView : public UIView {
public:
    using Layout = std::function<void()>;

    using UIView::UIView;
    void setLayout(Layout layout) { layout_ = std::move(layout); }
    void layoutSubviews() override {
        if (layout_) layout_();
    }

private:
    Layout layout_;
};
