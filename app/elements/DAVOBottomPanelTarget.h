#pragma once

#include <memory>
#include <optional>

#include "app/runtime/BottomPanelTargetLookup.h"

class UIView;

// Which scroll view makes room above a bottom panel for an element's view: the one the element
// names (KeyboardUtils), else the table around the view, else the element's root container's.
// Only the last two scroll the view into sight. Set as the runtime's shared lookup when the
// elements load.
class DAVOBottomPanelTarget final : public BottomPanelTargetLookup {
public:
    // Nothing when no element has that view.
    std::optional<Target> targetForView(const std::shared_ptr<UIView>& view) const override;
};
