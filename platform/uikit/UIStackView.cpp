/*
 * Places the arranged views one after another along the axis, both by setting their frames and by
 * keeping matching constraints on the stack. Changes to the arranged list mark layout as needed;
 * layoutSubviews then measures the shown views with ownLength, shares the spare room among those
 * that have no length, and passes their constraints to hold. arrangedSubviews_ owns the views,
 * while stretched_ and holds_ keep raw pointers, so a view that leaves the stack must be dropped
 * from those two as well.
 */
#include "platform/uikit/UIStackView.h"

#include <algorithm>
#include <optional>

#include "platform/uikit/NSLayoutConstraint.h"

namespace {
// A required constant width or height the view holds for itself; it beats the intrinsic size,
// as in the constraint solver.
std::optional<double> fixedDimension(const UIView& view, NSLayoutAttribute dimension) {
    // The length the stack gives a flexible view is a constraint on the stack, not on the view, so
    // it is not found here and cannot pass for the view's own size. The first match wins.
    for (const auto& constraint : view.constraints()) {
        if (constraint->firstAttribute() != dimension || constraint->secondItem() ||
            constraint->relation() != NSLayoutRelation::Equal ||
            constraint->priority() != UILayoutPriorityRequired || constraint->firstItem().get() != &view) {
            continue;
        }
        return constraint->constant();
    }
    return std::nullopt;
}
}  // namespace

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) {
    insertArrangedSubview(view, arrangedSubviews_.size());
}

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    if (!view || view.get() == this) return;
    auto present = std::find(arrangedSubviews_.begin(), arrangedSubviews_.end(), view);
    if (present != arrangedSubviews_.end()) {
        auto position = static_cast<std::size_t>(present - arrangedSubviews_.begin());
        arrangedSubviews_.erase(present);
        // The index was meant for the list before the erase, so it moves down when the view stood
        // in front of it. Moving A to 3 in A, B, C leaves B, C and index 2, which is the end.
        if (position < index) --index;
    }
    index = std::min(index, arrangedSubviews_.size());
    arrangedSubviews_.insert(arrangedSubviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    // The stack places its arranged views: the frames they came with are no constraints of theirs.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // A view that is already a subview keeps its place in the drawing order.
    if (view->superview().get() != this) addSubview(view);
    setNeedsLayout();
}

void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
    // The stretched_ entry stays, since the view still has the size the stack gave it: arranged
    // again, it is still flexible.
    std::erase(arrangedSubviews_, view);
    release(view.get());
    setNeedsLayout();
}

void UIStackView::willRemoveSubview(const std::shared_ptr<UIView>& subview) {
    std::erase(arrangedSubviews_, subview);
    // Both lists compare and keep bare addresses, so the entries must go before the view can be
    // destroyed. For a subview that was not arranged these calls find nothing.
    std::erase(stretched_, subview.get());
    release(subview.get());
    setNeedsLayout();
}

// Takes the full set of constraints wanted for one view and keeps a single entry per view in
// holds_.
void UIStackView::hold(const std::shared_ptr<UIView>& view,
                       std::vector<std::shared_ptr<NSLayoutConstraint>> wanted) {
    auto found =
        std::find_if(holds_.begin(), holds_.end(), [&](const Hold& hold) { return hold.view == view.get(); });
    if (found != holds_.end()) {
        auto same = [](const std::shared_ptr<NSLayoutConstraint>& a,
                       const std::shared_ptr<NSLayoutConstraint>& b) {
            return a->firstAttribute() == b->firstAttribute() && a->secondItem() == b->secondItem() &&
                   a->secondAttribute() == b->secondAttribute();
        };
        auto& held = found->constraints;
        // Order matters in this comparison: layoutSubviews builds the set in a fixed order, so a
        // plain resize matches pair by pair and changes constants alone. A new neighbour, axis or
        // alignment changes an item or attribute and leads to a fresh set.
        if (held.size() == wanted.size() && std::equal(held.begin(), held.end(), wanted.begin(), same)) {
            for (std::size_t i = 0; i < held.size(); ++i) held[i]->setConstant(wanted[i]->constant());
            return;
        }
        // This erases the entry, so found and held must not be used after it.
        release(view.get());
    }
    for (const auto& constraint : wanted) addConstraint(constraint);
    holds_.push_back({view.get(), std::move(wanted)});
}

void UIStackView::release(const UIView* view) {
    auto found =
        std::find_if(holds_.begin(), holds_.end(), [&](const Hold& hold) { return hold.view == view; });
    if (found == holds_.end()) return;
    // The constraints are moved out first because erasing the entry would destroy the list that
    // removeConstraints needs.
    auto constraints = std::move(found->constraints);
    holds_.erase(found);
    removeConstraints(constraints);
}

std::optional<double> UIStackView::ownLength(const UIView& view) const {
    bool horizontal = axis_ == UILayoutConstraintAxis::Horizontal;
    // The order of the tests is the order of precedence: a fixed constant, then the intrinsic
    // size, then the current bounds.
    if (auto fixed =
            fixedDimension(view, horizontal ? NSLayoutAttribute::Width : NSLayoutAttribute::Height)) {
        return fixed;
    }
    CGSize intrinsic = view.intrinsicContentSize();
    double along = horizontal ? intrinsic.width : intrinsic.height;
    if (along != UIViewNoIntrinsicMetric) return along;
    CGSize size = view.bounds().size;
    along = horizontal ? size.width : size.height;
    // Once the stack has given an empty view 115 points, its bounds alone would make that look
    // like its own length, and it would no longer follow the stack's size. A view with subviews is
    // not flexible here, even at length 0.
    bool stretched = std::find(stretched_.begin(), stretched_.end(), &view) != stretched_.end();
    if (view.subviews().empty() && (along == 0 || stretched)) return std::nullopt;
    return along;
}

bool UIStackView::hasFlexibleArrangedSubview() const {
    return std::any_of(arrangedSubviews_.begin(), arrangedSubviews_.end(),
                       [this](const auto& view) { return !view->isHidden() && !ownLength(*view); });
}

CGSize UIStackView::intrinsicContentSize() const {
    double total = 0;
    bool first = true;
    for (const auto& view : arrangedSubviews_) {
        if (view->isHidden()) continue;
        // Spacing is added between shown views alone: lengths 50 and 30 with a hidden view between
        // them and spacing 10 make 90, and margins of 8 on both sides, when used, make 106.
        if (!first) total += spacing_;
        first = false;
        total += ownLength(*view).value_or(0);
    }
    if (layoutMarginsRelativeArrangement_) {
        bool horizontal = axis_ == UILayoutConstraintAxis::Horizontal;
        total += horizontal ? layoutMargins_.left + layoutMargins_.right
                            : layoutMargins_.top + layoutMargins_.bottom;
    }
    if (axis_ == UILayoutConstraintAxis::Horizontal) return {total, UIViewNoIntrinsicMetric};
    return {UIViewNoIntrinsicMetric, total};
}

void UIStackView::layoutSubviews() {
    bool horizontal = axis_ == UILayoutConstraintAxis::Horizontal;
    CGRect box = layoutMarginsRelativeArrangement_ ? layoutMargins_.inset(bounds()) : bounds();
    double crossExtent = horizontal ? box.size.height : box.size.width;
    double offset = horizontal ? box.minX() : box.minY();
    double crossStart = horizontal ? box.minY() : box.minX();
    // Fill distribution hands the room left along the axis to the flexible views.
    std::vector<std::optional<double>> lengths;
    std::size_t flexible = 0;
    for (const auto& view : arrangedSubviews_) {
        // A hidden view gets length 0 rather than none, so it takes no share; the entry itself is
        // needed to keep lengths in step with arrangedSubviews_.
        lengths.push_back(view->isHidden() ? std::optional<double>(0) : ownLength(*view));
        if (!lengths.back()) ++flexible;
    }
    double share = 0;
    if (flexible > 0 && distribution_ == UIStackViewDistribution::Fill) {
        // The fitted size already includes spacing and any margins in use, so it is taken from the
        // full bounds, not from box. In a width of 300, one view of 50 and two flexible ones with
        // spacing 10 fit in 70; the remaining 230 gives each 115. When the content is too long, or
        // the distribution is not Fill, the share is 0.
        CGSize fitted = intrinsicContentSize();
        double room = horizontal ? bounds().size.width - fitted.width : bounds().size.height - fitted.height;
        share = std::max(0.0, room) / static_cast<double>(flexible);
    }
    // The constraints that hold a view, as (its attribute, the item and attribute it sits on, constant).
    auto self = sharedFromThis<UIView>();
    CGRect own = bounds();
    auto edge = [&](NSLayoutAttribute attribute, const std::shared_ptr<UIView>& view,
                    const std::shared_ptr<UIView>& other, NSLayoutAttribute otherAttribute, double constant) {
        return NSLayoutConstraint::constraintWithItem(view, attribute, NSLayoutRelation::Equal, other,
                                                      otherAttribute, 1, constant);
    };
    const auto start = horizontal ? NSLayoutAttribute::Left : NSLayoutAttribute::Top;
    const auto end = horizontal ? NSLayoutAttribute::Right : NSLayoutAttribute::Bottom;
    const auto crossStartEdge = horizontal ? NSLayoutAttribute::Top : NSLayoutAttribute::Left;
    const auto crossEndEdge = horizontal ? NSLayoutAttribute::Bottom : NSLayoutAttribute::Right;
    const auto crossCentre = horizontal ? NSLayoutAttribute::CenterY : NSLayoutAttribute::CenterX;
    // Constraint constants are offsets from the stack's own edges, so the far side is negative.
    // With margins of 10 left and 30 right in a column 300 wide, the box runs from 10 to 270:
    // start 10, end -30, centre 140 - 150 = -10.
    const double startInset = horizontal ? box.minX() - own.minX() : box.minY() - own.minY();
    const double crossStartInset = horizontal ? box.minY() - own.minY() : box.minX() - own.minX();
    const double crossEndInset = horizontal ? box.maxY() - own.maxY() : box.maxX() - own.maxX();
    const double crossCentreOffset = horizontal ? box.midY() - own.midY() : box.midX() - own.midX();
    std::shared_ptr<UIView> previous;
    bool first = true;
    for (std::size_t index = 0; index < arrangedSubviews_.size(); ++index) {
        const auto& view = arrangedSubviews_[index];
        if (view->isHidden()) {
            // Constraints from when the view was shown would otherwise go on placing it. It also
            // does not become previous, so the next shown view is tied to the one before it.
            release(view.get());
            continue;
        }
        // A view whose mask translation was turned back on after it was arranged gets a frame but
        // no new constraints.
        if (!view->translatesAutoresizingMaskIntoConstraints()) {
            std::vector<std::shared_ptr<NSLayoutConstraint>> wanted;
            wanted.push_back(previous ? edge(start, view, previous, end, spacing_)
                                      : edge(start, view, self, start, startInset));
            switch (alignment_) {
                case UIStackViewAlignment::Fill:
                    wanted.push_back(edge(crossStartEdge, view, self, crossStartEdge, crossStartInset));
                    wanted.push_back(edge(crossEndEdge, view, self, crossEndEdge, crossEndInset));
                    break;
                case UIStackViewAlignment::Center:
                    wanted.push_back(edge(crossCentre, view, self, crossCentre, crossCentreOffset));
                    break;
                case UIStackViewAlignment::Trailing:
                    wanted.push_back(edge(crossEndEdge, view, self, crossEndEdge, crossEndInset));
                    break;
                // Leading and both baseline alignments are placed at the start edge, as in the
                // frame computed below.
                default:
                    wanted.push_back(edge(crossStartEdge, view, self, crossStartEdge, crossStartInset));
                    break;
            }
            if (!lengths[index]) {
                wanted.push_back(NSLayoutConstraint::constraintWithItem(
                    view, horizontal ? NSLayoutAttribute::Width : NSLayoutAttribute::Height,
                    NSLayoutRelation::Equal, nullptr, NSLayoutAttribute::NotAnAttribute, 1, share));
            }
            hold(view, std::move(wanted));
        }
        previous = view;
        // Later sources override earlier ones: bounds, intrinsic size, fixed constant. Just the
        // size across the axis is used from here; the length comes from lengths.
        CGSize size = view->bounds().size;
        CGSize intrinsic = view->intrinsicContentSize();
        if (intrinsic.width != UIViewNoIntrinsicMetric) size.width = intrinsic.width;
        if (intrinsic.height != UIViewNoIntrinsicMetric) size.height = intrinsic.height;
        if (auto width = fixedDimension(*view, NSLayoutAttribute::Width)) size.width = *width;
        if (auto height = fixedDimension(*view, NSLayoutAttribute::Height)) size.height = *height;
        double along = lengths[index].value_or(share);
        // Recorded once, so that the next pass does not take the frame set below for the view's
        // own length.
        if (!lengths[index] &&
            std::find(stretched_.begin(), stretched_.end(), view.get()) == stretched_.end()) {
            stretched_.push_back(view.get());
        }
        double across = horizontal ? size.height : size.width;
        if (alignment_ == UIStackViewAlignment::Fill) across = crossExtent;
        double crossOrigin = crossStart;
        // With 100 across and a view of 40, Center moves it by 30 and Trailing by 60; under Fill
        // both would add 0.
        if (alignment_ == UIStackViewAlignment::Center) crossOrigin += (crossExtent - across) / 2;
        if (alignment_ == UIStackViewAlignment::Trailing) crossOrigin += crossExtent - across;
        if (!first) offset += spacing_;
        first = false;
        CGRect frame = horizontal ? CGRect(offset, crossOrigin, along, across)
                                  : CGRect(crossOrigin, offset, across, along);
        view->setFrame(frame);
        offset += along;
    }
}
