#include "app/uikit/ListBaseViewCell.h"

#include "platform/uikit/NSLayoutConstraint.h"

namespace {
constexpr double kSeparatorLeftInset = 10;

ListBaseViewCell::SeparatorStyler& separatorStyler() {
    static ListBaseViewCell::SeparatorStyler styler;
    return styler;
}
}  // namespace

void ListBaseViewCell::setSeparatorStyler(SeparatorStyler styler) {
    separatorStyler() = std::move(styler);
}

void ListBaseViewCell::setSeparatorLineVisibility(bool visible) {
    separatorLineVisibility_ = visible;
    if (auto separator = separatorLineView()) separator->setHidden(!visible);
}

void ListBaseViewCell::setSeparatorLineHasLeftInset(bool hasInset) {
    separatorLineHasLeftInset_ = hasInset;
    if (auto inset = separatorLineViewLeftInset()) inset->setConstant(hasInset ? kSeparatorLeftInset : 0);
}

void ListBaseViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    auto separator = separatorLineView();
    if (separator && separatorStyler()) separatorStyler()(separator);
}
