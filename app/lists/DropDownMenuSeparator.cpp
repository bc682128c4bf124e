/*
 * Builds the separator row in code and registers the builder under a nib name; the result is a
 * single cell with one thin view in it.
 */
#include "app/lists/DropDownMenuSeparator.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(DropDownMenuSeparator);
TALLYVANE_REGISTER_NIB_NAMED("DropDownMenuSeparatorViewCell", DropDownMenuSeparator::buildNib);

namespace {
constexpr double kRowWidth = 375;
constexpr double kRowHeight = 32;
constexpr double kSide = 15;
}  // namespace

UINib::Objects DropDownMenuSeparator::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<DropDownMenuSeparator>();
    cell->setFrame(CGRect(0, 0, kRowWidth, kRowHeight));
    auto content = cell->contentView();
    content->setFrame(cell->bounds());
    // One point high and centred: y is (32 - 1) / 2 = 15.5 and the width is 375 - 2 * 15 = 345.
    auto line = std::make_shared<UIView>(CGRect(kSide, (kRowHeight - 1) / 2, kRowWidth - 2 * kSide, 1));
    line->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    content->addSubview(line);
    cell->outlets_ = {.separatorView = line};
    return {cell};
}
