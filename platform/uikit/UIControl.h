#pragma once

#include "platform/uikit/UIView.h"

// Base of the views the user operates. A disabled control takes no focus and sends nothing.
class UIControl : public UIView {
public:
    using UIView::UIView;

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

    bool viewTreeDumpEnabled() const override { return enabled_; }

private:
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};
