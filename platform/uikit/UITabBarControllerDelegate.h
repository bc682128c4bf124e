#pragma once

#include <memory>

class UITabBarController;
class UIViewController;

// Hears, and may refuse, the user's choice of a tab. Choices made in code are not reported.
class UITabBarControllerDelegate {
public:
    virtual ~UITabBarControllerDelegate() = default;
    virtual bool tabBarControllerShouldSelectViewController(
        UITabBarController& tabBarController, const std::shared_ptr<UIViewController>& controller) {
        return true;
    }
    virtual void tabBarControllerDidSelectViewController(
        UITabBarController& tabBarController, const std::shared_ptr<UIViewController>& controller) {}
};
