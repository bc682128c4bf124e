#pragma once

#include <memory>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIEdgeInsets.h"
#include "platform/uikit/UILayoutConstraintAxis.h"

class UIView;

// Layout shorthands over anchors: each call turns the views it places to constraint layout,
// makes active constraints for the solver and answers them, so a caller can take them back.
// Main thread only.
class UIViewAutoLayout {
public:
    using Constraints = std::vector<std::shared_ptr<NSLayoutConstraint>>;
    using Views = std::vector<std::shared_ptr<UIView>>;

    UIViewAutoLayout() = delete;

    // Chains the views along the axis in order, `spacing` apart, each aligned on `alignment`
    // (CenterX, CenterY or an edge across the axis) with the first. With insetSpacing the ends
    // keep `spacing` from the edges of the first view's superview, otherwise they sit on them;
    // with matchedSizes every view takes the first one's size along the axis. One view is
    // placed between both ends alone; no view makes nothing.
    static Constraints distributeViewsAlongAxis(const Views& views, UILayoutConstraintAxis axis,
                                                NSLayoutAttribute alignment, double spacing,
                                                bool insetSpacing, bool matchedSizes);
    // Every view after the first on the first one's axis (CenterX or CenterY).
    static Constraints alignViewsToAxis(const Views& views, NSLayoutAttribute axis);
    // The view's centre on its superview's along one axis (CenterX or CenterY), or both.
    static std::shared_ptr<NSLayoutConstraint> alignAxisToSuperviewAxis(const std::shared_ptr<UIView>& view,
                                                                        NSLayoutAttribute axis);
    static Constraints centerInSuperview(const std::shared_ptr<UIView>& view);
    // Every edge on its superview's, inset inwards.
    static Constraints pinEdgesToSuperviewEdges(const std::shared_ptr<UIView>& view,
                                                const UIEdgeInsets& insets = UIEdgeInsets{});
    // One edge (Top, Bottom, Leading, Trailing, Left or Right) on the superview's, inset inwards.
    static std::shared_ptr<NSLayoutConstraint> pinEdgeToSuperviewEdge(const std::shared_ptr<UIView>& view,
                                                                      NSLayoutAttribute edge,
                                                                      double inset = 0);
    // A fixed Width or Height, or a bound on it with another relation.
    static std::shared_ptr<NSLayoutConstraint> setDimension(
        const std::shared_ptr<UIView>& view, NSLayoutAttribute dimension, double size,
        NSLayoutRelation relation = NSLayoutRelation::Equal);
    static Constraints setDimensions(const std::shared_ptr<UIView>& view, CGSize size);
};
