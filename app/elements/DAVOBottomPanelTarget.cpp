/*
 * Finds the scroll view that should make room for a bottom panel, going from a view to its element
 * and then through three candidates in order. One shared instance is set while static objects are
 * initialised.
 */
#include "app/elements/DAVOBottomPanelTarget.h"

#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVOElementManager.h"
#include "app/elements/DAVOTable.h"
#include "app/elements/KeyboardUtils.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITableView.h"

namespace {
[[maybe_unused]] const bool kBottomPanelTargetSet =
    BottomPanelTargetLookup::setSharedAtLoad<DAVOBottomPanelTarget>();
}  // namespace

std::optional<BottomPanelTargetLookup::Target> DAVOBottomPanelTarget::targetForView(
    const std::shared_ptr<UIView>& view) const {
    auto element = DAVOElementManager::instance().elementWithView(view);
    if (!element) return std::nullopt;
    auto* keyboard = dynamic_cast<KeyboardUtils*>(element.get());
    if (keyboard) {
        // A named element wins outright, so its target carries no keyboard margin.
        if (auto named = keyboard->elementToResizeOnKeyboardOpen())
            return Target{named, false, 0, UIEdgeInsets{}};
    }
    double margin = keyboard ? static_cast<double>(keyboard->marginFromKeyboard()) : 0;
    if (auto table = DAVOTable::tableViewFromView(view)) return Target{table, true, margin, UIEdgeInsets{}};
    auto root = element->rootContainer();
    // Still answers with a target, though an empty one; nullopt is kept for views without an
    // element.
    if (!root) return Target{};
    return Target{root->scrollView(), true, margin, root->padding()};
}
