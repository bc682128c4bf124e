#pragma once

#include <functional>
#include <memory>

class UIViewController;

// The page tree sits above the runtime; the page core fills these when it loads so that the
// runtime's keyboard avoidance and size-class checks can reach the pages. Empty, each answers
// nothing.
struct PageControllerSeam {
    static PageControllerSeam& shared();

    // The application's root view controller.
    std::function<std::shared_ptr<UIViewController>()> rootViewController;
    // The controller on which new pages are shown.
    std::function<std::shared_ptr<UIViewController>()> activeViewController;

    std::shared_ptr<UIViewController> root() const {
        return rootViewController ? rootViewController() : nullptr;
    }
    std::shared_ptr<UIViewController> active() const {
        return activeViewController ? activeViewController() : nullptr;
    }
};
