#pragma once

#include <functional>
#include <optional>

#include "platform/coregraphics/CGGeometry.h"

class UIView;

// What of a view a person sees: the part of its bounds that no clipping ancestor and no window
// edge cuts away, while neither it nor an ancestor is hidden or nearly transparent. The driver
// reaches and names views by it. Main thread only.
class UIViewVisibility {
public:
    // Hidden, or so transparent (alpha under 0.01) that touches pass it by as well.
    static bool isTransparent(const UIView& view);

    // The part in sight, in the coordinates of `within` (an ancestor; the root of the view's tree,
    // its window on screen, when null), cut to every clipping view on the way and to `within`'s
    // own bounds. None when nothing of it shows; `cutBy`, when given, is then set to the view
    // that cut the last of it away (a clipping ancestor or `within`), or to null when the view
    // shows nothing anyway: it or an ancestor is hidden or transparent, or it has no size.
    static std::optional<CGRect> shownRect(const UIView& view, const UIView* within = nullptr,
                                           const UIView** cutBy = nullptr);

    // Goes over what a person reads of the views under `view` (itself left out), in tree order:
    // each that is neither hidden nor transparent, has some area and is not cut away by a
    // clipping view on the way (from `view` down) is handed to `visit` with a call that goes on
    // to the views under it; not making the call leaves them out. The page dump and a row's
    // joined name both read views so.
    using ShownVisit = std::function<void(const UIView& view, const std::function<void()>& goInside)>;
    static void visitShownSubviews(const UIView& view, const ShownVisit& visit);
};
