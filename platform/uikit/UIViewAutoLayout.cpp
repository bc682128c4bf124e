/*
 * Builds common constraint patterns out of two helpers. relate makes one active constraint between
 * two views, and inwards turns an inset into the signed constant for an edge; pinning, centring,
 * sizing and chaining are combinations of these. No state is kept here, so the returned
 * constraints are the caller's handle for undoing a layout.
 */
#include "platform/uikit/UIViewAutoLayout.h"

#include "platform/uikit/NSLayoutItem.h"
#include "platform/uikit/UIView.h"

namespace {
using Constraint = std::shared_ptr<NSLayoutConstraint>;

Constraint relate(const std::shared_ptr<UIView>& first, NSLayoutAttribute firstAttribute,
                  const std::shared_ptr<UIView>& second, NSLayoutAttribute secondAttribute, double constant,
                  NSLayoutRelation relation = NSLayoutRelation::Equal) {
    // Only the first view is switched to constraint layout; the second, often the superview or a
    // neighbour, keeps its own setting.
    first->setTranslatesAutoresizingMaskIntoConstraints(false);
    // With the multiplier at 1, Equal means first = second + constant.
    auto constraint = NSLayoutConstraint::constraintWithItem(first, firstAttribute, relation, second,
                                                             secondAttribute, 1, constant);
    constraint->setActive(true);
    return constraint;
}

// Insets grow inwards, so the far edges take them negated.
double inwards(NSLayoutAttribute edge, double inset) {
    // An inset of 10 stays 10 on Top but becomes -10 on Bottom, which puts the edge above the
    // superview's bottom.
    switch (edge) {
        case NSLayoutAttribute::Bottom:
        case NSLayoutAttribute::Trailing:
        case NSLayoutAttribute::Right:
            return -inset;
        default:
            return inset;
    }
}
}  // namespace

UIViewAutoLayout::Constraints UIViewAutoLayout::distributeViewsAlongAxis(const Views& views,
                                                                         UILayoutConstraintAxis axis,
                                                                         NSLayoutAttribute alignment,
                                                                         double spacing, bool insetSpacing,
                                                                         bool matchedSizes) {
    Constraints made;
    if (views.empty()) return made;
    bool vertical = axis == UILayoutConstraintAxis::Vertical;
    auto leadingEdge = vertical ? NSLayoutAttribute::Top : NSLayoutAttribute::Leading;
    auto trailingEdge = vertical ? NSLayoutAttribute::Bottom : NSLayoutAttribute::Trailing;
    auto size = vertical ? NSLayoutAttribute::Height : NSLayoutAttribute::Width;
    double endInset = insetSpacing ? spacing : 0;

    // Three views with a spacing of 8, inset and matched, make 8 constraints: the first view
    // starts at 8, the two others add three each, and the last one ends at -8 from the far edge.
    made.push_back(pinEdgeToSuperviewEdge(views.front(), leadingEdge, endInset));
    for (std::size_t i = 1; i < views.size(); ++i) {
        made.push_back(relate(views[i], leadingEdge, views[i - 1], trailingEdge, spacing));
        // The others are tied to the first, so where the first sits across the axis is left to the
        // caller.
        made.push_back(relate(views[i], alignment, views.front(), alignment, 0));
        if (matchedSizes) made.push_back(relate(views[i], size, views.front(), size, 0));
    }
    made.push_back(pinEdgeToSuperviewEdge(views.back(), trailingEdge, endInset));
    return made;
}

UIViewAutoLayout::Constraints UIViewAutoLayout::alignViewsToAxis(const Views& views, NSLayoutAttribute axis) {
    Constraints made;
    // Starts at 1, so an empty list or a single view makes nothing. The first view keeps its
    // autoresizing setting, unlike in distributeViewsAlongAxis.
    for (std::size_t i = 1; i < views.size(); ++i)
        made.push_back(relate(views[i], axis, views.front(), axis, 0));
    return made;
}

std::shared_ptr<NSLayoutConstraint> UIViewAutoLayout::alignAxisToSuperviewAxis(
    const std::shared_ptr<UIView>& view, NSLayoutAttribute axis) {
    // The superview is read now, so the view must be added to it before this call.
    return relate(view, axis, view->superview(), axis, 0);
}

UIViewAutoLayout::Constraints UIViewAutoLayout::centerInSuperview(const std::shared_ptr<UIView>& view) {
    return {alignAxisToSuperviewAxis(view, NSLayoutAttribute::CenterX),
            alignAxisToSuperviewAxis(view, NSLayoutAttribute::CenterY)};
}

UIViewAutoLayout::Constraints UIViewAutoLayout::pinEdgesToSuperviewEdges(const std::shared_ptr<UIView>& view,
                                                                         const UIEdgeInsets& insets) {
    // The left and right insets go to Leading and Trailing, so they follow the layout direction.
    // Braced lists are evaluated in order, which fixes the result as top, leading, bottom,
    // trailing.
    return {pinEdgeToSuperviewEdge(view, NSLayoutAttribute::Top, insets.top),
            pinEdgeToSuperviewEdge(view, NSLayoutAttribute::Leading, insets.left),
            pinEdgeToSuperviewEdge(view, NSLayoutAttribute::Bottom, insets.bottom),
            pinEdgeToSuperviewEdge(view, NSLayoutAttribute::Trailing, insets.right)};
}

std::shared_ptr<NSLayoutConstraint> UIViewAutoLayout::pinEdgeToSuperviewEdge(
    const std::shared_ptr<UIView>& view, NSLayoutAttribute edge, double inset) {
    return relate(view, edge, view->superview(), edge, inwards(edge, inset));
}

std::shared_ptr<NSLayoutConstraint> UIViewAutoLayout::setDimension(const std::shared_ptr<UIView>& view,
                                                                   NSLayoutAttribute dimension, double size,
                                                                   NSLayoutRelation relation) {
    // With no second view to relate to, the constant alone carries the size.
    return relate(view, dimension, nullptr, NSLayoutAttribute::NotAnAttribute, size, relation);
}

UIViewAutoLayout::Constraints UIViewAutoLayout::setDimensions(const std::shared_ptr<UIView>& view,
                                                              CGSize size) {
    return {setDimension(view, NSLayoutAttribute::Width, size.width),
            setDimension(view, NSLayoutAttribute::Height, size.height)};
}
