#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/uikit/UIEdgeInsets.h"

class UIScrollView;
class UIView;

// The scroll view that makes room above a bottom panel (the keyboard, a picker panel) for a
// view of a script-built page. The runtime sits below the elements that know it; the elements
// fill the hook when they load. An empty hook, or no answer, leaves the runtime's own choice:
// the scroll view holding the view.
struct BottomPanelSeam {
    struct Target {
        // Nothing: the view's page has no scroll view to adjust.
        std::shared_ptr<UIScrollView> scrollView;
        // Scroll the view into sight after the insets change.
        bool scrollsIntoSight = false;
        // Room kept below the view when it is scrolled into sight.
        double marginFromKeyboard = 0;
        // The insets the scroll view gets back when the panel hides.
        UIEdgeInsets insetsWhenHidden;
    };

    static BottomPanelSeam& shared();

    // The target for a view that belongs to an element; nothing for any other view.
    std::function<std::optional<Target>(const std::shared_ptr<UIView>& view)> targetForView;

    std::optional<Target> target(const std::shared_ptr<UIView>& view) const {
        return targetForView ? targetForView(view) : std::nullopt;
    }
};
