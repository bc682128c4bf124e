/*
 * An interface of two hooks that receive the navigation controller, a view controller and whether
 * the change is animated; both do nothing by default, so an implementer overrides just what it
 * needs.
 */
#pragma once

#include <memory>

class UINavigationController;
class UIViewController;

class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;

    virtual void navigationControllerWillShowViewController(
        UINavigationController& navigationController, const std::shared_ptr<UIViewController>& controller,
        bool animated) {}
    virtual void navigationControllerDidShowViewController(
        UINavigationController& navigationController, const std::shared_ptr<UIViewController>& controller,
        bool animated) {}
};
