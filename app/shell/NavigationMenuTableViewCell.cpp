/*
 * Builds the menu's row cell in code when its nib is asked for: an icon at the left and a label
 * across the rest of the row, with no text, image or colours set yet.
 */
#include "app/shell/NavigationMenuTableViewCell.h"

#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_NIB(NavigationMenuTableViewCell);

namespace {
constexpr double kRowWidth = 280;
constexpr double kRowHeight = 70;
constexpr double kIconSide = 24;
constexpr double kMargin = 24;
}  // namespace

UINib::Objects NavigationMenuTableViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<NavigationMenuTableViewCell>();
    cell->setFrame(CGRect(0, 0, kRowWidth, kRowHeight));
    auto content = cell->contentView();
    auto icon =
        std::make_shared<UIImageView>(CGRect(kMargin, (kRowHeight - kIconSide) / 2, kIconSide, kIconSide));
    icon->setContentMode(UIViewContentMode::ScaleAspectFit);
    icon->setAutoresizingMask(UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin);
    // The label starts at 24 * 2 + 24 = 72 and is 280 - 72 - 24 = 184 wide, leaving the same
    // margin on both sides.
    double labelX = kMargin * 2 + kIconSide;
    auto label = std::make_shared<UILabel>(CGRect(labelX, 0, kRowWidth - labelX - kMargin, kRowHeight));
    label->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    content->addSubview(icon);
    content->addSubview(label);
    // The outlets are weak, so the content view has to own both views before the locals here go.
    cell->outlets_ = {.iconImageView = icon, .label = label};
    return {cell};
}
