/*
 * Splits one navigation stack in two when the split view gains its second column: the root page
 * stays in this controller and what lay above it is handed back for the detail side. The split
 * view asks for this through its delegate, a role taken in awakeFromNib.
 */
#include "app/shell/MasterNavigationController.h"

#include <typeinfo>

#include "app/pagecore/BaseViewController.h"
#include "app/pagecore/EmptyDetailViewController.h"
#include "app/shell/FullPageViewController.h"
#include "platform/uikit/UISplitViewController.h"

void MasterNavigationController::awakeFromNib() {
    UINavigationController::awakeFromNib();
    if (auto split = splitViewController()) {
        split->setDelegate(
            std::static_pointer_cast<MasterNavigationController>(sharedFromThis<UIViewController>()));
    }
}

std::shared_ptr<UIViewController>
MasterNavigationController::separateSecondaryViewControllerForSplitViewController(UISplitViewController&) {
    // A copy, so the pages stay alive once the pop below lets them go.
    auto stack = viewControllers();
    if (stack.size() <= 1) {
        auto empty = std::make_shared<UINavigationController>();
        empty->initWithRootViewController(EmptyDetailViewController::newInstance());
        return empty;
    }
    const UIViewController& second = *stack[1];
    // An exact match of type: a subclass of UINavigationController is moved like any other page.
    if (typeid(second) == typeid(UINavigationController)) {
        popToRootViewControllerAnimated(false);
        return stack[1];
    }
    std::vector<std::shared_ptr<UIViewController>> pages(stack.begin() + 1, stack.end());
    // The pages leave this stack before they enter the new one, since a controller has one parent
    // at a time.
    popToRootViewControllerAnimated(false);
    auto detail = std::make_shared<UINavigationController>();
    detail->setViewControllers(pages, false);
    for (const auto& page : pages) {
        // Full pages colour their bars when they load; in their new bar they must do it again.
        if (auto fullPage = std::dynamic_pointer_cast<FullPageViewController>(page))
            fullPage->refreshNavigationBarStyle();
    }
    return detail;
}
