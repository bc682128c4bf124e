/*
 * Lays out the help card with frames rather than constraints: the icon at the left, the title
 * beside it and the description under the title. The text follows the card's width through
 * autoresizing, while heights stay as computed here.
 */
#include "app/lists/HelpListViewCell.h"

#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(HelpListViewCell);
TALLYVANE_REGISTER_NIB(HelpListViewCell);

namespace {
constexpr double kRowHeight = 140;
constexpr double kPadding = 16;
constexpr double kIconSide = 40;
constexpr double kTitleHeight = 20;
}  // namespace

UINib::Objects HelpListViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<HelpListViewCell>(kRowHeight, {3, 5, 7, 5});
    CGSize size = card->bounds().size;
    auto icon = std::make_shared<UIImageView>(CGRect(kPadding, kPadding, kIconSide, kIconSide));
    icon->setContentMode(UIViewContentMode::ScaleAspectFit);
    // Padding, icon, padding: 16 + 40 + 16 puts the text at 72, and the width below leaves another
    // 16 at the right.
    double textX = kPadding * 2 + kIconSide;
    double textWidth = size.width - textX - kPadding;
    auto title = std::make_shared<UILabel>(CGRect(textX, kPadding, textWidth, kTitleHeight));
    title->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    // 16 + 20 + 4 = 40, so the description starts 4 below the title.
    double descTop = kPadding + kTitleHeight + 4;
    auto desc =
        std::make_shared<UILabel>(CGRect(textX, descTop, textWidth, size.height - descTop - kPadding));
    // Zero lifts the line limit, so the text wraps within the frame; the default is a single line.
    desc->setNumberOfLines(0);
    desc->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    card->addSubview(icon);
    card->addSubview(title);
    card->addSubview(desc);
    cell->outlets_ = {.helpIconImageView = icon, .titleLabel = title, .descLabel = desc};
    return {cell};
}
