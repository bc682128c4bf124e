#pragma once

#include <functional>
#include <memory>

class UIView;
class UIViewController;

// What elements ask of the page controllers above them; the page core fills it when it loads.
// Empty, it answers that no controller can.
struct ElementPageSeam {
    static ElementPageSeam& shared();

    // Whether the controller takes overlays over everything it shows (blockWithView).
    std::function<bool(const std::shared_ptr<UIViewController>& controller)> answersBlockWithView;
    // Lays the view over everything the controller shows.
    std::function<void(const std::shared_ptr<UIViewController>& controller,
                       const std::shared_ptr<UIView>& view)>
        blockWithView;

    bool canBlock(const std::shared_ptr<UIViewController>& controller) const {
        return controller && answersBlockWithView && blockWithView && answersBlockWithView(controller);
    }
    void block(const std::shared_ptr<UIViewController>& controller,
               const std::shared_ptr<UIView>& view) const {
        if (canBlock(controller)) blockWithView(controller, view);
    }
};
