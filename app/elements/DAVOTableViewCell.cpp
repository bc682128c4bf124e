/*
 * Builds table row cells that carry their element identifiers and a separator view. The JSON form
 * of the identifiers is made on first request and dropped when they are replaced; layout places
 * the separator from the stored height and left inset.
 */
#include "app/elements/DAVOTableViewCell.h"

#include "app/runtime/JSONText.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIColor.h"

std::shared_ptr<DAVOTableViewCell> DAVOTableViewCell::cellWithReuseIdentifier(std::string reuseIdentifier) {
    auto cell = std::make_shared<DAVOTableViewCell>();
    cell->setReuseIdentifier(std::move(reuseIdentifier));
    cell->contentView()->addSubview(cell->separatorView_);
    return cell;
}

const std::string& DAVOTableViewCell::elementIDsString() {
    if (!elementIDsString_) {
        Value::Array identifiers;
        identifiers.reserve(elementIDs_.size());
        for (std::uint64_t elementID : elementIDs_)
            identifiers.emplace_back(static_cast<long long>(elementID));
        // Falls back to an empty list when the JSON text cannot be made.
        elementIDsString_ = JSONText::kg_JSONString(Value(std::move(identifiers))).value_or("[]");
    }
    return *elementIDsString_;
}

std::shared_ptr<UIColor> DAVOTableViewCell::separatorViewColor() const {
    return separatorView_->backgroundColor();
}

void DAVOTableViewCell::setSeparatorViewColor(std::shared_ptr<UIColor> color) {
    separatorView_->setBackgroundColor(std::move(color));
}

void DAVOTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    auto content = contentView();
    CGRect bounds = content->bounds();
    double left = separatorPadding_.left;
    // With a 320 by 45 content view, a left inset of 10 and a height of 1, the frame is (10, 44,
    // 310, 1).
    separatorView_->setFrame(
        CGRect(left, bounds.height() - separatorHeight_, bounds.width() - left, separatorHeight_));
    // The elements are added after the separator and would otherwise cover it.
    content->bringSubviewToFront(separatorView_);
}
