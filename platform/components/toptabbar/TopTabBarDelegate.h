#pragma once

#include <memory>

class TopTabBar;
class TopTabBarItem;

// Hears the user's selections on a top tab bar; selections made in code are not reported.
class TopTabBarDelegate {
public:
    virtual ~TopTabBarDelegate() = default;

    virtual bool tabBarShouldSelectItem(TopTabBar& tabBar, const std::shared_ptr<TopTabBarItem>& item) {
        return true;
    }
    virtual void tabBarDidSelectItem(TopTabBar& tabBar, const std::shared_ptr<TopTabBarItem>& item) {}
};
