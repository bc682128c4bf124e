#include "platform/uikit/UIViewVisibility.h"

#include <memory>

#include "platform/uikit/UIView.h"

bool UIViewVisibility::isTransparent(const UIView& view) {
    return view.isHidden() || view.alpha() < 0.01;
}

std::optional<CGRect> UIViewVisibility::shownRect(const UIView& view, const UIView* within,
                                                  const UIView** cutBy) {
    if (cutBy) *cutBy = nullptr;
    const UIView* top = &view;
    for (; top != within && top->liveSuperview(); top = top->liveSuperview()) {
        if (isTransparent(*top)) return std::nullopt;
    }
    if (isTransparent(*top) || view.bounds().isEmpty()) return std::nullopt;
    auto space = std::const_pointer_cast<UIView>(top->sharedFromThis<UIView>());
    CGRect shown = view.convertRectToView(view.bounds(), space);
    // Each clipping ancestor's bounds cut the part down, and the top view's own bounds last.
    for (const UIView* ancestor = view.liveSuperview(); ancestor; ancestor = ancestor->liveSuperview()) {
        if (ancestor->clipsToBounds() || ancestor == top) {
            shown = shown.intersection(ancestor->convertRectToView(ancestor->bounds(), space));
            if (shown.isEmpty()) {
                if (cutBy) *cutBy = ancestor;
                return std::nullopt;
            }
        }
        if (ancestor == top) break;
    }
    return shown;
}
