/*
 * Keeps three things in step: the child controllers, the selected index into them, and what is on
 * screen, namely the bar's items and the one child view inside contentView_. Changes made in code
 * end in syncTabBar and showSelected, which work from the children and the index and return early
 * while the bar or the content view has not been made. A tap comes in through tabBarDidSelectItem,
 * which asks the delegate and then takes the same path.
 */
#include "platform/uikit/UITabBarController.h"

#include <algorithm>

#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UILayoutContainerView.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITabBar.h"
#include "platform/uikit/UITabBarControllerDelegate.h"
#include "platform/uikit/UITabBarItem.h"

UITabBarController::UITabBarController() = default;
UITabBarController::~UITabBarController() = default;

void UITabBarController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                            bool) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto self = sharedFromThis<UIViewController>();
    // A copy, because removing a child changes the controller's own list during the loop.
    auto old = childViewControllers();
    for (const auto& child : old) {
        if (std::find(controllers.begin(), controllers.end(), child) != controllers.end()) continue;
        child->willMoveToParentViewController(nullptr);
        if (auto view = child->viewIfLoaded(); view && contentView_ && view->superview() == contentView_)
            view->removeFromSuperview();
        child->removeFromParentViewController();
    }
    for (const auto& child : controllers) {
        // A controller that stays a child gets no second round of parent calls.
        if (child->parentViewController() == self) continue;
        addChildViewController(child);
        child->didMoveToParentViewController(self);
    }
    // With index 2 selected, a new list of two gives 2 >= 2, so the selection falls back to 0;
    // index 1 would stay 1.
    if (controllers.empty()) {
        selectedIndex_ = NSNotFound;
    } else if (selectedIndex_ == NSNotFound || selectedIndex_ >= controllers.size()) {
        selectedIndex_ = 0;
    }
    syncTabBar();
    showSelected();
}

std::shared_ptr<UIViewController> UITabBarController::selectedViewController() const {
    const auto& controllers = childViewControllers();
    // NSNotFound is the largest size_t, so it fails this test as well and gives null.
    return selectedIndex_ < controllers.size() ? controllers[selectedIndex_] : nullptr;
}

void UITabBarController::setSelectedIndex(std::size_t index) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (index >= childViewControllers().size()) return;
    selectedIndex_ = index;
    syncTabBar();
    showSelected();
}

void UITabBarController::setSelectedViewController(const std::shared_ptr<UIViewController>& controller) {
    const auto& controllers = childViewControllers();
    auto found = std::find(controllers.begin(), controllers.end(), controller);
    if (found == controllers.end()) return;
    setSelectedIndex(static_cast<std::size_t>(found - controllers.begin()));
}

std::shared_ptr<UITabBar> UITabBarController::tabBar() {
    if (!tabBar_) {
        tabBar_ = std::make_shared<UITabBar>();
        tabBar_->setDelegate(
            std::static_pointer_cast<UITabBarController>(sharedFromThis<UIViewController>()));
        // Fills the new bar from children that were set before it existed. It has to follow the
        // assignment, as syncTabBar returns early without a bar.
        syncTabBar();
    }
    return tabBar_;
}

void UITabBarController::loadView() {
    auto view = std::make_shared<UILayoutContainerView>(UIScreen::mainScreen().bounds());
    // The controller owns the view and the view owns this callback, so a strong capture would keep
    // both alive for good.
    std::weak_ptr<UITabBarController> weak =
        std::static_pointer_cast<UITabBarController>(sharedFromThis<UIViewController>());
    view->setLayout([weak] {
        if (auto self = weak.lock()) self->layoutTabSubviews();
    });
    contentView_ = std::make_shared<UIView>(view->bounds());
    contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    view->addSubview(contentView_);
    view->addSubview(tabBar());
    // Comes before the layout call, which reads the view through viewIfLoaded and would otherwise
    // do nothing.
    setView(view);
    layoutTabSubviews();
    showSelected();
}

void UITabBarController::tabBarDidSelectItem(UITabBar& tabBar, const std::shared_ptr<UITabBarItem>& item) {
    const auto& controllers = childViewControllers();
    auto found = std::find_if(controllers.begin(), controllers.end(),
                              [&item](const auto& controller) { return controller->tabBarItem() == item; });
    if (found == controllers.end()) return;
    // Holds the controller itself, since the delegate may change the children and leave the
    // iterator invalid.
    auto controller = *found;
    auto delegate = delegate_.lock();
    if (delegate && !delegate->tabBarControllerShouldSelectViewController(*this, controller)) {
        // Refused: the bar shows the old selection again.
        syncTabBar();
        return;
    }
    // A tap on the tab already selected passes through here and is reported too; showSelected then
    // finds its view in place and leaves it.
    setSelectedViewController(controller);
    if (delegate) delegate->tabBarControllerDidSelectViewController(*this, controller);
}

void UITabBarController::showSelected() {
    if (!contentView_) return;
    auto selected = selectedViewController();
    // Views entering or leaving the window carry the children's appearance calls.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>(contentView_->subviews())) {
        // The loop runs over a copy because each removal changes the subviews. Using viewIfLoaded
        // here compares without loading the selected view early.
        if (!selected || view != selected->viewIfLoaded()) view->removeFromSuperview();
    }
    if (!selected) return;
    auto selectedView = selected->view();
    if (selectedView->superview() == contentView_) return;
    selectedView->setFrame(contentView_->bounds());
    selectedView->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    contentView_->addSubview(selectedView);
}

void UITabBarController::layoutTabSubviews() {
    auto view = viewIfLoaded();
    if (!view || !contentView_) return;
    CGRect bounds = view->bounds();
    double bottomInset = view->safeAreaInsets().bottom;
    // In a view 800 high with a bottom inset of 34, the bar is 83 high and starts at 717, while
    // the content view fills all 800 behind it.
    double barHeight = UITabBarHeight + bottomInset;
    contentView_->setFrame(bounds);
    tabBar_->setFrame(CGRect(0, bounds.height() - barHeight, bounds.width(), barHeight));
    // Only the bar's own 49 points are added, since additional insets come on top of the safe area
    // the view already has.
    contentView_->setAdditionalSafeAreaInsets({0, 0, UITabBarHeight, 0});
}

void UITabBarController::syncTabBar() {
    if (!tabBar_) return;
    UITabBar::Items items;
    for (const auto& controller : childViewControllers()) items.push_back(controller->tabBarItem());
    // setItems throws the buttons away and makes new ones, so it runs only when the items differ,
    // compared by pointer and order.
    if (items != tabBar_->items()) tabBar_->setItems(items);
    auto selected = selectedViewController();
    // Setting the selection this way does not call the bar's delegate, so syncing does not lead
    // back into tabBarDidSelectItem.
    tabBar_->setSelectedItem(selected ? selected->tabBarItem() : nullptr);
}
