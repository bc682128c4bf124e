#include "app/elements/DAVOBottomPanelTarget.h"

#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVOElementManager.h"
#include "app/elements/DAVOTable.h"
#include "app/elements/KeyboardUtils.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITableView.h"

namespace {
[[maybe_unused]] const bool kBottomPanelSeamFilled = [] {
    BottomPanelSeam::shared().targetForView = &DAVOBottomPanelTarget::targetForView;
    return true;
}();
}  // namespace

std::optional<BottomPanelSeam::Target> DAVOBottomPanelTarget::targetForView(
    const std::shared_ptr<UIView>& view) {
    auto element = DAVOElementManager::instance().elementWithView(view);
    if (!element) return std::nullopt;
    auto* keyboard = dynamic_cast<KeyboardUtils*>(element.get());
    if (keyboard) {
        if (auto named = keyboard->elementToResizeOnKeyboardOpen())
            return BottomPanelSeam::Target{named, false, 0, UIEdgeInsets{}};
    }
    double margin = keyboard ? static_cast<double>(keyboard->marginFromKeyboard()) : 0;
    if (auto table = DAVOTable::tableViewFromView(view))
        return BottomPanelSeam::Target{table, true, margin, UIEdgeInsets{}};
    auto root = element->rootContainer();
    if (!root) return BottomPanelSeam::Target{};
    return BottomPanelSeam::Target{root->scrollView(), true, margin, root->padding()};
}
