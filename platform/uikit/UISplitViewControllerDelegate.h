#pragma once

#include <memory>

class UISplitViewController;
class UIViewController;

// What a split view controller asks when it changes between one column and two.
class UISplitViewControllerDelegate {
public:
    virtual ~UISplitViewControllerDelegate() = default;

    // The width became compact: true when the delegate has dealt with the secondary column's
    // content itself; false lets the primary controller take it in
    // (UIViewController::collapseSecondaryViewControllerForSplitViewController). Either way the
    // secondary column then leaves the split view.
    virtual bool splitViewControllerCollapseSecondaryViewControllerOntoPrimaryViewController(
        UISplitViewController& splitViewController, const std::shared_ptr<UIViewController>& secondary,
        const std::shared_ptr<UIViewController>& primary) {
        return false;
    }

    // The width became regular: the new secondary column, or nothing to let the primary
    // controller give it (UIViewController::separateSecondaryViewControllerForSplitViewController).
    virtual std::shared_ptr<UIViewController>
    splitViewControllerSeparateSecondaryViewControllerFromPrimaryViewController(
        UISplitViewController& splitViewController, const std::shared_ptr<UIViewController>& primary) {
        return nullptr;
    }
};
