#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/uikit/UIEdgeInsets.h"
#include "platform/uikit/UIView.h"

enum class UIStackViewAlignment {
    Fill,
    Leading,
    Top = Leading,
    FirstBaseline,
    Center,
    Trailing,
    Bottom = Trailing,
    LastBaseline
};
enum class UIStackViewDistribution { Fill, FillEqually, FillProportionally, EqualSpacing, EqualCentering };

// Lays its arranged subviews out in a row or a column, in arranged order, `spacing` apart
// (negative spacing overlaps them). A hidden arranged subview stays arranged and takes no space.
// Each view keeps its own size along the axis (a required constant width or height it holds for
// itself, else its intrinsic size when it has one, else its current size); across the axis it is placed by
// the alignment (Fill stretches it). An empty view with none of these sizes is flexible: in fill
// distribution the room left along the axis is shared among the flexible views. The stack's
// intrinsic size along the axis is its fitted size: the shown views' own sizes (flexible ones
// count nothing) plus the spacing between them, so a view pinned around it takes that size;
// with a flexible view it still may grow past it. Arranged subviews are subviews too, and stop
// translating their autoresizing masks when they are arranged; the arranged order is
// independent of the subview order, which only decides what is drawn on top. With
// `isLayoutMarginsRelativeArrangement` the views are laid out inside the layout margins instead of the
// bounds. Besides setting their frames, the stack holds each shown arranged view with required
// constraints it installs on itself and keeps up to
// date: its leading edge on the stack's (or `spacing` after the previous shown view), its place
// across the axis by the alignment (Fill pins both sides), and the length a flexible view was
// given. The layout engine solves them with everything else, so what is pinned inside an arranged
// view cannot resize it.
class UIStackView : public UIView {
public:
    using UIView::UIView;

    const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arrangedSubviews_; }
    // Appends the view (moving it to the end when it is already arranged) and makes it a subview.
    void addArrangedSubview(const std::shared_ptr<UIView>& view);
    void insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    // The view stays a subview.
    void removeArrangedSubview(const std::shared_ptr<UIView>& view);

    UILayoutConstraintAxis axis() const { return axis_; }
    void setAxis(UILayoutConstraintAxis axis) {
        axis_ = axis;
        setNeedsLayout();
    }
    UIStackViewAlignment alignment() const { return alignment_; }
    void setAlignment(UIStackViewAlignment alignment) {
        alignment_ = alignment;
        setNeedsLayout();
    }
    UIStackViewDistribution distribution() const { return distribution_; }
    void setDistribution(UIStackViewDistribution distribution) {
        distribution_ = distribution;
        setNeedsLayout();
    }
    double spacing() const { return spacing_; }
    void setSpacing(double spacing) {
        spacing_ = spacing;
        setNeedsLayout();
    }

    UIEdgeInsets layoutMargins() const { return layoutMargins_; }
    void setLayoutMargins(const UIEdgeInsets& margins) {
        layoutMargins_ = margins;
        setNeedsLayout();
    }
    bool isLayoutMarginsRelativeArrangement() const { return layoutMarginsRelativeArrangement_; }
    void setLayoutMarginsRelativeArrangement(bool relative) {
        layoutMarginsRelativeArrangement_ = relative;
        setNeedsLayout();
    }

    CGSize intrinsicContentSize() const override;
    // A shown arranged view is flexible: the stack may grow past its fitted size along the axis
    // before a neighbour that hugs its content does.
    bool hasFlexibleArrangedSubview() const;
    void layoutSubviews() override;
    void willRemoveSubview(const std::shared_ptr<UIView>& subview) override;

private:
    // The view's own size along the axis; nothing for a flexible view.
    std::optional<double> ownLength(const UIView& view) const;
    // Installs the constraints that hold the view where the stack puts it (only their constants
    // change while what they name stays the same), or takes them away.
    void hold(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<NSLayoutConstraint>> wanted);
    void release(const UIView* view);

    struct Hold {
        const UIView* view;
        std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;
    };

    std::vector<std::shared_ptr<UIView>> arrangedSubviews_;
    // Flexible views this stack has sized: the size they have now is not their own.
    std::vector<const UIView*> stretched_;
    std::vector<Hold> holds_;
    UILayoutConstraintAxis axis_ = UILayoutConstraintAxis::Horizontal;
    UIStackViewAlignment alignment_ = UIStackViewAlignment::Fill;
    UIStackViewDistribution distribution_ = UIStackViewDistribution::Fill;
    double spacing_ = 0;
    UIEdgeInsets layoutMargins_{8, 8, 8, 8};
    bool layoutMarginsRelativeArrangement_ = false;
};
