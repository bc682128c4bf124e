/*
 * Gives a table cell a content view that is made on demand and follows the cell's bounds, and
 * builds its accessibility label from the labels shown inside it.
 */
#include "platform/uikit/UITableViewCell.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewVisibility.h"

UITableViewCell::UITableViewCell() = default;

std::shared_ptr<UIView> UITableViewCell::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<UIView>(bounds());
        contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        // Index 0 puts it behind subviews the cell already has.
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
    // The texts of the labels a person reads in the row, in the view tree's order.
    std::string joined;
    UIViewVisibility::visitShownSubviews(*this, [&joined](const UIView& view, const auto& goInside) {
        const auto* label = dynamic_cast<const UILabel*>(&view);
        // Other views are searched inside, a label is not. Labels reading "Ann", nothing and "3"
        // give "Ann, 3".
        if (!label) return goInside();
        std::string text = label->accessibilityLabel();
        if (text.empty()) return;
        if (!joined.empty()) joined += ", ";
        joined += text;
    });
    return joined;
}
