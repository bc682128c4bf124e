#pragma once

#include <memory>

#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UISplitViewControllerDelegate.h"

// The main navigation controller, column 0 of the split view host. When the split view expands
// to two columns it gives back the pages above its root as the new detail column.
class MasterNavigationController : public UINavigationController, public UISplitViewControllerDelegate {
public:
    // Becomes its split view's delegate; the host takes the role back when its own view loads.
    void awakeFromNib() override;

    // Only the root page: a detail column showing the empty page. A collapsed detail column
    // on top of the root: that column itself. Otherwise the pages above the root, in order, in
    // a new navigation controller. The stack is popped to its root without animation.
    std::shared_ptr<UIViewController> separateSecondaryViewControllerForSplitViewController(
        UISplitViewController& splitViewController) override;
};
