#include "platform/uikit/UIViewVisibility.h"

#include <memory>
#include <optional>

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

namespace {
// `visible` is the part of the view's bounds that no clipping view cuts away, in the view's
// coordinates; none while nothing clips.
void visitShownUnder(const UIView& view, const std::optional<CGRect>& visible,
                     const UIViewVisibility::ShownVisit& visit) {
    for (const auto& subview : view.subviews()) {
        CGRect frame = subview->frame();
        if (UIViewVisibility::isTransparent(*subview) || frame.isEmpty()) continue;
        if (visible && !visible->intersects(frame)) continue;
        // The same region in the subview's coordinates, cut to its bounds when it clips.
        std::optional<CGRect> inside;
        CGRect bounds = subview->bounds();
        if (visible) {
            inside =
                CGRect(visible->minX() - frame.minX() + bounds.minX(),
                       visible->minY() - frame.minY() + bounds.minY(), visible->width(), visible->height());
        }
        if (subview->clipsToBounds()) inside = inside ? inside->intersection(bounds) : bounds;
        visit(*subview, [&] { visitShownUnder(*subview, inside, visit); });
    }
}
}  // namespace

void UIViewVisibility::visitShownSubviews(const UIView& view, const ShownVisit& visit) {
    visitShownUnder(view, view.clipsToBounds() ? std::optional<CGRect>(view.bounds()) : std::nullopt, visit);
}
