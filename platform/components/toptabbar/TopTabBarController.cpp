/*
 * Ties a list of child controllers to the items of a tab bar and shows the selected child's view.
 * items_ maps each controller to its item, and controllerForItem goes the other way when the bar
 * reports a tap. The bar asks tabBarShouldSelectItem first and calls tabBarDidSelectItem
 * afterwards, which swaps the views through setSelectedViewController and then tells this
 * controller's own delegate. A selection may be made before the view is loaded; viewDidLoad then
 * adds the chosen view.
 */
#include "platform/components/toptabbar/TopTabBarController.h"

#include <algorithm>

#include "platform/components/toptabbar/TopTabBar.h"
#include "platform/components/toptabbar/TopTabBarControllerDelegate.h"
#include "platform/components/toptabbar/TopTabBarItem.h"
#include "platform/components/toptabbar/TopTabBarShadowView.h"
#include "platform/uikit/UIView.h"

TopTabBarController::TopTabBarController()
    : tabBar_(std::make_shared<TopTabBar>()),
      shadowView_(std::make_shared<TopTabBarShadowView>()),
      contentContainerView_(std::make_shared<UIView>()) {}

TopTabBarController::~TopTabBarController() = default;

void TopTabBarController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Done here and not in the constructor, where no shared_ptr owns the controller yet and
    // sharedFromThis could not work.
    tabBar_->setDelegate(sharedFromThis<TopTabBarController>());
    contentContainerView_->setFrame(view()->bounds());
    contentContainerView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth |
                                               UIViewAutoresizingFlexibleHeight);
    // The order of adding sets the depth: content at the back, then the shadow, then the bar in
    // front.
    view()->addSubview(contentContainerView_);
    view()->addSubview(shadowView_);
    view()->addSubview(tabBar_);
    if (selectedViewController_) contentContainerView_->addSubview(selectedViewController_->view());
}

void TopTabBarController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers) {
    auto self = sharedFromThis<TopTabBarController>();
    for (const auto& old : viewControllers_) {
        // A controller that is also in the new list stays a child and keeps its item.
        if (std::find(controllers.begin(), controllers.end(), old) != controllers.end()) continue;
        old->willMoveToParentViewController(nullptr);
        // viewIfLoaded avoids loading a view only to remove it, and the superview test leaves
        // alone a view that has since been placed elsewhere.
        if (auto content = old->viewIfLoaded(); content && content->superview() == contentContainerView_)
            content->removeFromSuperview();
        old->removeFromParentViewController();
        // The key is a bare address, which a later controller could be given once this one is
        // freed; a leftover entry would hand it the wrong item.
        items_.erase(old.get());
    }
    viewControllers_ = std::move(controllers);
    selectedViewController_ = nullptr;
    std::vector<std::shared_ptr<TopTabBarItem>> items;
    for (const auto& controller : viewControllers_) {
        // A controller kept from the old list already has this parent and must not be added a
        // second time.
        if (controller->parentViewController() != self) {
            addChildViewController(controller);
            controller->didMoveToParentViewController(self);
        }
        items.push_back(tabBarItemForViewController(controller));
    }
    tabBar_->setItems(std::move(items));
    // setItems keeps the selection when its item stays, so it is cleared here to match
    // selectedViewController_.
    tabBar_->setSelectedItem(nullptr);
}

void TopTabBarController::setSelectedViewController(const std::shared_ptr<UIViewController>& controller) {
    auto chosen =
        std::find(viewControllers_.begin(), viewControllers_.end(), controller) == viewControllers_.end()
            ? nullptr
            : controller;
    if (chosen == selectedViewController_) return;
    auto previous = selectedViewController_;
    selectedViewController_ = chosen;
    if (auto root = viewIfLoaded()) {
        if (previous) {
            if (auto content = previous->viewIfLoaded();
                content && content->superview() == contentContainerView_)
                content->removeFromSuperview();
        }
        if (chosen) contentContainerView_->addSubview(chosen->view());
        // The added view gets its frame in viewDidLayoutSubviews, so a layout pass has to follow.
        root->setNeedsLayout();
    }
    // The bar calls no delegate for this, so it cannot lead back into tabBarDidSelectItem.
    tabBar_->setSelectedItem(chosen ? tabBarItemForViewController(chosen) : nullptr);
}

std::shared_ptr<TopTabBarItem> TopTabBarController::tabBarItemForViewController(
    const std::shared_ptr<UIViewController>& controller) {
    if (!controller) return nullptr;
    // Creates the entry if there is none. The item is made once and then reused, which
    // controllerForItem needs because it compares pointers; the controller's title is therefore
    // read only at that first request.
    auto& item = items_[controller.get()];
    if (!item) item = std::make_shared<TopTabBarItem>(controller->title(), nullptr, 0);
    return item;
}

void TopTabBarController::setTabBarItemForViewController(const std::shared_ptr<UIViewController>& controller,
                                                         std::shared_ptr<TopTabBarItem> item) {
    // Call this before setViewControllers, which hands the items to the bar. A null item makes the
    // next lookup create a default one.
    if (controller) items_[controller.get()] = std::move(item);
}

std::shared_ptr<UIViewController> TopTabBarController::controllerForItem(
    const std::shared_ptr<TopTabBarItem>& item) const {
    // Goes through viewControllers_ and not the map, which may also hold items for controllers
    // that are not in the bar.
    for (const auto& controller : viewControllers_) {
        auto found = items_.find(controller.get());
        if (found != items_.end() && found->second == item) return controller;
    }
    return nullptr;
}

void TopTabBarController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    CGRect bounds = view()->bounds();
    double height =
        TopTabBar::defaultHeightForBarPosition(positionForBar(*tabBar_), tabBar_->itemAppearance());
    bool top = positionForBar(*tabBar_) != UIBarPosition::Bottom;
    // With bounds of 390 by 800 and a height of 48, a bottom bar sits at y 752 and the content
    // fills y 0 to 752; a top bar sits at y 0 and the content starts at y 48. Every position but
    // Bottom counts as top.
    CGRect bar(bounds.minX(), top ? bounds.minY() : bounds.maxY() - height, bounds.width(), height);
    tabBar_->setFrame(bar);
    shadowView_->setFrame(bar);
    contentContainerView_->setFrame(bounds);
    if (selectedViewController_) {
        CGRect content(bounds.minX(), top ? bar.maxY() : bounds.minY(), bounds.width(),
                       bounds.height() - height);
        selectedViewController_->view()->setFrame(content);
    }
}

bool TopTabBarController::tabBarShouldSelectItem(TopTabBar&, const std::shared_ptr<TopTabBarItem>& item) {
    auto controller = controllerForItem(item);
    // An item that belongs to no controller here is refused, so the bar leaves its selection as it
    // was.
    if (!controller) return false;
    auto listener = delegate();
    return !listener || listener->tabBarControllerShouldSelectViewController(*this, controller);
}

void TopTabBarController::tabBarDidSelectItem(TopTabBar&, const std::shared_ptr<TopTabBarItem>& item) {
    auto controller = controllerForItem(item);
    if (!controller) return;
    setSelectedViewController(controller);
    // The views are already swapped, so the delegate finds the new selectedViewController().
    if (auto listener = delegate()) listener->tabBarControllerDidSelectViewController(*this, controller);
}
