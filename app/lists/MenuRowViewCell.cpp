/*
 * Builds the plain menu row: two stacked labels on the left and a small icon at the right edge of
 * a card. The layout lives in buildMenuRow, apart from the creation of the cell, so a derived row
 * class can pass in its own cell and add views to the returned card.
 */
#include "app/lists/MenuRowViewCell.h"

#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(MenuRowViewCell);
TALLYVANE_REGISTER_NIB(MenuRowViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kIconSide = 12;
}  // namespace

UINib::Objects MenuRowViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<MenuRowViewCell>();
    buildMenuRow(cell);
    return {cell};
}

std::shared_ptr<UIShadowView> MenuRowViewCell::buildMenuRow(const std::shared_ptr<MenuRowViewCell>& cell) {
    auto card = cell->buildCard(kCardHeight);
    auto title = std::make_shared<UILabel>(CGRect(kSide, 9, 320, 20));
    // The second line sits 2 points under the title: 9 + 20 + 2 = 31. It ends at 47, leaving 9
    // points below in the 56-point card, the same as above the title.
    auto secondary = std::make_shared<UILabel>(CGRect(kSide, 31, 320, 16));
    // For a card 370 wide the icon starts at 370 - 15 - 12 = 343; y 22 is (56 - 12) / 2, its
    // centred position.
    auto icon = std::make_shared<UIImageView>(CGRect(370 - kSide - kIconSide, 22, kIconSide, kIconSide));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title, secondary, icon});
    // The icon is pinned to the trailing edge and each label must end at least 8 points before it,
    // so a long text gives way to the icon and a short one leaves a gap.
    NSLayoutConstraint::activateConstraints({
        card->heightAnchor().constraintEqualToConstant(kCardHeight),
        title->topAnchor().constraintEqualToAnchor(card->topAnchor(), 9),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        icon->leadingAnchor().constraintGreaterThanOrEqualToAnchor(title->trailingAnchor(), 8),
        secondary->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 2),
        secondary->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        icon->leadingAnchor().constraintGreaterThanOrEqualToAnchor(secondary->trailingAnchor(), 8),
        card->trailingAnchor().constraintEqualToAnchor(icon->trailingAnchor(), kSide),
        icon->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        icon->widthAnchor().constraintEqualToConstant(kIconSide),
        icon->heightAnchor().constraintEqualToConstant(kIconSide),
    });
    cell->buildSeparator();
    // The outlets are weak and do not keep the views alive; the view hierarchy has to own them.
    cell->outlets_ = {.titleLabel = title, .secondaryTextLabel = secondary, .iconImageView = icon};
    return card;
}
