/*
 * Keeps one button view for each item, shares the bar's width equally among the buttons, and
 * passes the user's choice from a button on to the delegate.
 */
#include "platform/uikit/UITabBar.h"

#include <algorithm>

#include "platform/uikit/UITabBarButton.h"
#include "platform/uikit/UITabBarDelegate.h"
#include "platform/uikit/UITabBarItem.h"

void UITabBar::setItems(Items items) {
    items_ = std::move(items);
    if (std::find(items_.begin(), items_.end(), selectedItem_) == items_.end()) selectedItem_ = nullptr;
    auto buttons = subviews();
    for (const auto& view : buttons) {
        if (std::dynamic_pointer_cast<UITabBarButton>(view)) view->removeFromSuperview();
    }
    auto self = sharedFromThis<UITabBar>();
    for (const auto& item : items_) addSubview(std::make_shared<UITabBarButton>(self, item));
    setNeedsLayout();
    layoutSubviews();
}

void UITabBar::layoutSubviews() {
    std::vector<std::shared_ptr<UIView>> buttons;
    for (const auto& view : subviews()) {
        if (std::dynamic_pointer_cast<UITabBarButton>(view)) buttons.push_back(view);
    }
    if (buttons.empty()) return;
    double width = bounds().width() / static_cast<double>(buttons.size());
    // Buttons stay in the top 49 points, so a bar 83 high over a bottom inset of 34 keeps them
    // clear of the inset. In a width of 390, three buttons start at 0, 130 and 260.
    double height = std::min(bounds().height(), UITabBarHeight);
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        buttons[index]->setFrame(CGRect(width * static_cast<double>(index), 0, width, height));
    }
}

void UITabBar::userSelectedItem(const std::shared_ptr<UITabBarItem>& item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) return;
    // Stored before the delegate hears of it, so a delegate that refuses the choice has to put the
    // old selection back.
    selectedItem_ = item;
    if (auto delegate = delegate_.lock()) delegate->tabBarDidSelectItem(*this, item);
}
