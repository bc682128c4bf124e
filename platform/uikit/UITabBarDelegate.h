#pragma once

#include <memory>

class UITabBar;
class UITabBarItem;

// Hears the user choose an item of a tab bar.
class UITabBarDelegate {
public:
    virtual ~UITabBarDelegate() = default;
    virtual void tabBarDidSelectItem(UITabBar& tabBar, const std::shared_ptr<UITabBarItem>& item) {}
};
