#pragma once

#include <memory>
#include <optional>

#include "platform/foundation/SharedImplementation.h"
#include "platform/uikit/UIEdgeInsets.h"

class UIScrollView;
class UIView;

// The scroll view that makes room above a bottom panel (the keyboard, a picker panel) for a
// view of a script-built page. The runtime sits below the elements that know it; the elements
// implement this and set it as the shared one when they load. Without an answer the runtime
// keeps its own choice: the scroll view holding the view.
class BottomPanelTargetLookup : public SharedImplementation<BottomPanelTargetLookup> {
public:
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

    virtual ~BottomPanelTargetLookup() = default;

    // The target for a view that belongs to an element; nothing for any other view.
    virtual std::optional<Target> targetForView(const std::shared_ptr<UIView>& view) const = 0;
};
