/*
 * Stands in for the user's pull on a scroll view, starting its refresh control and telling the
 * control's targets.
 */
#include "platform/uikit/UIRefreshControl.h"

#include "platform/uikit/UIScrollView.h"

bool UIRefreshControl::pullToRefresh(UIScrollView& scrollView) {
    auto control = scrollView.refreshControl();
    if (!control) {
        for (const auto& subview : scrollView.subviews()) {
            if ((control = std::dynamic_pointer_cast<UIRefreshControl>(subview))) break;
        }
    }
    if (!control || !control->isEnabled() || control->isHidden() || control->isRefreshing()) return false;
    // Set before the event goes out, so an endRefreshing from a handler is not overwritten.
    control->beginRefreshing();
    control->sendActionsForControlEvents(UIControlEventValueChanged);
    return true;
}
