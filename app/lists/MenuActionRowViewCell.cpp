/*
 * Builds the action row's card in code and colours its title. buildNib creates the icon and title,
 * ties them to the card with constraints and stores them as outlets; updateTitleColor later
 * reaches the title through those outlets, so it has an effect only on a cell built this way.
 */
#include "app/lists/MenuActionRowViewCell.h"

#include <string_view>

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(MenuActionRowViewCell);
TALLYVANE_REGISTER_NIB(MenuActionRowViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kIconSide = 24;
// The icons of actions that sign out, switch away or delete.
constexpr std::string_view kDestructiveIcons[] = {"menu_sign_out", "settings_switch", "setting_trash_can"};
}  // namespace

UINib::Objects MenuActionRowViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<MenuActionRowViewCell>(kCardHeight);
    auto icon =
        std::make_shared<UIImageView>(CGRect(kSide, (kCardHeight - kIconSide) / 2, kIconSide, kIconSide));
    // The title starts at 15 + 24 + 12 = 51, which the leading constraint repeats as 12 points
    // after the icon.
    auto title = std::make_shared<UILabel>(CGRect(kSide + kIconSide + 12, 16, 280, 20));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {icon, title});
    NSLayoutConstraint::activateConstraints({
        card->heightAnchor().constraintEqualToConstant(kCardHeight),
        icon->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        icon->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        icon->widthAnchor().constraintEqualToConstant(kIconSide),
        icon->heightAnchor().constraintEqualToConstant(kIconSide),
        title->leadingAnchor().constraintEqualToAnchor(icon->trailingAnchor(), 12),
        card->trailingAnchor().constraintGreaterThanOrEqualToAnchor(title->trailingAnchor(), kSide),
        title->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
    });
    cell->outlets_ = {.iconImageView = icon, .titleLabel = title};
    return {cell};
}

void MenuActionRowViewCell::updateTitleColor(const std::string& iconName) {
    auto title = titleLabel();
    // The outlet is weak, so it locks to null when no label was connected or the label is gone.
    if (!title) return;
    bool destructive = false;
    // The whole name must match: "menu_sign_out" turns the title red, while a longer name that
    // merely begins with it stays green.
    for (std::string_view name : kDestructiveIcons) destructive = destructive || name == iconName;
    title->setTextColor(destructive ? UIColorTallyvane::brandRed() : UIColorTallyvane::brandGreen());
}
