/*
 * Builds a section band piece by piece: asking for the label also creates the content view that
 * holds it, and layout then stretches the content view over the band and insets the label within
 * it.
 */
#include "platform/uikit/UITableViewHeaderFooterView.h"

#include <algorithm>

#include "platform/uikit/UILabel.h"

namespace {
constexpr double kTitleInset = 16;
}  // namespace

std::shared_ptr<UIView> UITableViewHeaderFooterView::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<UIView>(bounds());
        // Index 0 puts the content view behind subviews the band already has.
        insertSubviewAtIndex(contentView_, 0);
    }
    return contentView_;
}

std::shared_ptr<UILabel> UITableViewHeaderFooterView::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<UILabel>();
        contentView()->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

CGSize UITableViewHeaderFooterView::sizeThatFits(CGSize size) const {
    bool titled = textLabel_ && !textLabel_->text().empty();
    return {size.width, titled ? UITableViewHeaderFooterTitleHeight : 0};
}

void UITableViewHeaderFooterView::layoutSubviews() {
    if (contentView_) contentView_->setFrame(bounds());
    if (textLabel_) {
        // A band 20 wide less insets of 32 gives a width of 0, not -12.
        double width = std::max(0.0, bounds().width() - 2 * kTitleInset);
        textLabel_->setFrame(
            CGRect(kTitleInset, 0, width, std::min(bounds().height(), UITableViewHeaderFooterTitleHeight)));
    }
}
