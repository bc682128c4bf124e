#include "platform/uikit/UIStackView.h"

#include <algorithm>
#include <optional>

namespace {
// A required constant width or height the view holds for itself; it beats the intrinsic size,
// as in the constraint solver.
std::optional<double> fixedDimension(const UIView& view, NSLayoutAttribute dimension) {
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
        if (position < index) --index;
    }
    index = std::min(index, arrangedSubviews_.size());
    arrangedSubviews_.insert(arrangedSubviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    if (view->superview().get() != this) addSubview(view);
    setNeedsLayout();
}

void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
    std::erase(arrangedSubviews_, view);
    setNeedsLayout();
}

void UIStackView::willRemoveSubview(const std::shared_ptr<UIView>& subview) {
    std::erase(arrangedSubviews_, subview);
    setNeedsLayout();
}

void UIStackView::layoutSubviews() {
    bool horizontal = axis_ == UILayoutConstraintAxis::Horizontal;
    CGRect box = layoutMarginsRelativeArrangement_ ? layoutMargins_.inset(bounds()) : bounds();
    double crossExtent = horizontal ? box.size.height : box.size.width;
    double offset = horizontal ? box.minX() : box.minY();
    double crossStart = horizontal ? box.minY() : box.minX();
    bool first = true;
    for (const auto& view : arrangedSubviews_) {
        if (view->isHidden()) continue;
        CGSize size = view->bounds().size;
        CGSize intrinsic = view->intrinsicContentSize();
        if (intrinsic.width != UIViewNoIntrinsicMetric) size.width = intrinsic.width;
        if (intrinsic.height != UIViewNoIntrinsicMetric) size.height = intrinsic.height;
        if (auto width = fixedDimension(*view, NSLayoutAttribute::Width)) size.width = *width;
        if (auto height = fixedDimension(*view, NSLayoutAttribute::Height)) size.height = *height;
        double along = horizontal ? size.width : size.height;
        double across = horizontal ? size.height : size.width;
        if (alignment_ == UIStackViewAlignment::Fill) across = crossExtent;
        double crossOrigin = crossStart;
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
