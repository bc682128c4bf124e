/*
 * Lays out the caption row with fixed frames and registers its builder under the nib's name, which
 * differs from the class name. The label starts empty.
 */
#include "app/lists/DropDownMenuHeader.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(DropDownMenuHeader);
TALLYVANE_REGISTER_NIB_NAMED("DropDownMenuHeaderViewCell", DropDownMenuHeader::buildNib);

namespace {
constexpr double kRowWidth = 375;
constexpr double kRowHeight = 32;
constexpr double kSide = 15;
constexpr double kCaptionTop = 12;
constexpr double kCaptionHeight = 16;
}  // namespace

UINib::Objects DropDownMenuHeader::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<DropDownMenuHeader>();
    cell->setFrame(CGRect(0, 0, kRowWidth, kRowHeight));
    auto content = cell->contentView();
    content->setFrame(cell->bounds());
    // The side margin counts twice: 375 - 2 * 15 = 345.
    double width = kRowWidth - 2 * kSide;
    auto containing = std::make_shared<UIView>(CGRect(kSide, 0, width, kRowHeight));
    // The caption spans 12 to 28 of the 32-high row, which leaves 4 below it.
    auto caption = std::make_shared<UILabel>(CGRect(0, kCaptionTop, width, kCaptionHeight));
    containing->addSubview(caption);
    content->addSubview(containing);
    cell->outlets_ = {.rowHeaderLabel = caption, .containingView = containing};
    return {cell};
}
