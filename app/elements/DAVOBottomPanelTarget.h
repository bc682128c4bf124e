#pragma once

#include <memory>
#include <optional>

#include "app/runtime/BottomPanelSeam.h"

class UIView;

// Which scroll view makes room above a bottom panel for an element's view: the one the element
// names (KeyboardUtils), else the table around the view, else the element's root container's.
// Only the last two scroll the view into sight. The runtime asks through BottomPanelSeam.
class DAVOBottomPanelTarget {
public:
    // Nothing when no element has that view.
    static std::optional<BottomPanelSeam::Target> targetForView(const std::shared_ptr<UIView>& view);
};
