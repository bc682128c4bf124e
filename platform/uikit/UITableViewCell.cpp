#include "platform/uikit/UITableViewCell.h"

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
