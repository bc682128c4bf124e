#include "platform/uikit/UITableViewCell.h"

#include "platform/uikit/UILabel.h"

namespace {
// Appends the labels' texts under the view, in the view tree's order; hidden views show none.
void appendLabelTexts(const UIView& view, std::string& joined) {
    if (view.isHidden() || view.alpha() < 0.01) return;
    if (const auto* label = dynamic_cast<const UILabel*>(&view)) {
        std::string text = label->accessibilityLabel();
        if (text.empty()) return;
        if (!joined.empty()) joined += ", ";
        joined += text;
        return;
    }
    for (const auto& subview : view.subviews()) appendLabelTexts(*subview, joined);
}
}  // namespace

UITableViewCell::UITableViewCell() = default;

std::shared_ptr<UIView> UITableViewCell::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<UIView>(bounds());
        contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        insertSubviewAtIndex(contentView_, 0);
    }
    return contentView_;
}

void UITableViewCell::prepareForReuse() {
    selected_ = false;
    highlighted_ = false;
}

void UITableViewCell::layoutSubviews() {
    if (contentView_) contentView_->setFrame(bounds());
}

std::string UITableViewCell::defaultAccessibilityLabel() const {
    std::string joined;
    for (const auto& subview : subviews()) appendLabelTexts(*subview, joined);
    return joined;
}
