#pragma once

#include <memory>

#include "platform/uikit/UIControl.h"

class UIScrollView;

// The pull-to-refresh control of a scroll view. Pulling the content down past the top starts
// refreshing and sends value-changed; the app ends refreshing when its work is done.
// beginRefreshing and endRefreshing in code send nothing.
class UIRefreshControl : public UIControl {
public:
    using UIControl::UIControl;

    bool isRefreshing() const { return refreshing_; }
    void beginRefreshing() { refreshing_ = true; }
    void endRefreshing() { refreshing_ = false; }

    // The user pulls the scroll view down far enough: its refresh control (the property, else
    // the first such control among its subviews) starts refreshing and sends value-changed.
    // False when there is no control, it is disabled or it already refreshes.
    static bool pullToRefresh(UIScrollView& scrollView);

private:
    bool refreshing_ = false;
};
