#pragma once

#include <memory>

class TopTabBarController;
class UIViewController;

// Hears the user's tab selections on a top tab bar controller; selections made in code are not
// reported.
class TopTabBarControllerDelegate {
public:
    virtual ~TopTabBarControllerDelegate() = default;

    virtual bool tabBarControllerShouldSelectViewController(
        TopTabBarController& tabBarController, const std::shared_ptr<UIViewController>& controller) {
        return true;
    }
    virtual void tabBarControllerDidSelectViewController(
        TopTabBarController& tabBarController, const std::shared_ptr<UIViewController>& controller) {}
};
