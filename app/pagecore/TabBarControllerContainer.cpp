/*
 * Embeds the storyboard's initial controller as a child that fills this page; if the storyboard or
 * its controller is absent, the page stays empty.
 */
#include "app/pagecore/TabBarControllerContainer.h"

#include "app/uikit/UIUtils.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UIView.h"

TALLYVANE_REGISTER_CLASS(TabBarControllerContainer);

void TabBarControllerContainer::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto storyboard = UIStoryboard::storyboardWithName("TabBarController");
    auto tabBarController = storyboard ? storyboard->instantiateInitialViewController() : nullptr;
    if (!tabBarController) return;
    auto self = sharedFromThis<UIViewController>();
    // UIKit's containment order: adopt the child, add its view, then tell it the move is complete.
    addChildViewController(tabBarController);
    UIUtils::updateBoundsToMatchParent(tabBarController);
    view()->addSubview(tabBarController->view());
    tabBarController->didMoveToParentViewController(self);
}
