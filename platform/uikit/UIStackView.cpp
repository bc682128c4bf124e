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
    std::erase(stretched_, subview.get());
    setNeedsLayout();
}

std::optional<double> UIStackView::ownLength(const UIView& view) const {
    bool horizontal = axis_ == UILayoutConstraintAxis::Horizontal;
    if (auto fixed =
            fixedDimension(view, horizontal ? NSLayoutAttribute::Width : NSLayoutAttribute::Height)) {
        return fixed;
    }
    CGSize intrinsic = view.intrinsicContentSize();
    double along = horizontal ? intrinsic.width : intrinsic.height;
    if (along != UIViewNoIntrinsicMetric) return along;
    CGSize size = view.bounds().size;
    along = horizontal ? size.width : size.height;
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
        lengths.push_back(view->isHidden() ? std::optional<double>(0) : ownLength(*view));
        if (!lengths.back()) ++flexible;
    }
    double share = 0;
    if (flexible > 0 && distribution_ == UIStackViewDistribution::Fill) {
        CGSize fitted = intrinsicContentSize();
        double room = horizontal ? bounds().size.width - fitted.width : bounds().size.height - fitted.height;
        share = std::max(0.0, room) / static_cast<double>(flexible);
    }
    bool first = true;
    for (std::size_t index = 0; index < arrangedSubviews_.size(); ++index) {
        const auto& view = arrangedSubviews_[index];
        if (view->isHidden()) continue;
        CGSize size = view->bounds().size;
        CGSize intrinsic = view->intrinsicContentSize();
        if (intrinsic.width != UIViewNoIntrinsicMetric) size.width = intrinsic.width;
        if (intrinsic.height != UIViewNoIntrinsicMetric) size.height = intrinsic.height;
        if (auto width = fixedDimension(*view, NSLayoutAttribute::Width)) size.width = *width;
        if (auto height = fixedDimension(*view, NSLayoutAttribute::Height)) size.height = *height;
        double along = lengths[index].value_or(share);
        if (!lengths[index] &&
            std::find(stretched_.begin(), stretched_.end(), view.get()) == stretched_.end()) {
            stretched_.push_back(view.get());
        }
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
