/*
 * Builds the settings header's card with a title above a description, then styles both labels when
 * the cell wakes. The styling finds the labels through the outlets that buildNib fills, so the
 * outlets have to be connected before awakeFromNib runs.
 */
#include "app/lists/MenuSectionDetailedHeaderViewCell.h"

#include "app/uikit/AccountSettingsStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(MenuSectionDetailedHeaderViewCell);
TALLYVANE_REGISTER_NIB(MenuSectionDetailedHeaderViewCell);

namespace {
constexpr double kSide = 15;
}  // namespace

UINib::Objects MenuSectionDetailedHeaderViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<MenuSectionDetailedHeaderViewCell>(kCardHeight);
    auto title = std::make_shared<UILabel>(CGRect(kSide, 12, 340, 20));
    // The description starts at 12 + 20 + 3 = 35 and ends at 53, leaving 13 points below it in the
    // 66-point card.
    auto detail = std::make_shared<UILabel>(CGRect(kSide, 35, 340, 18));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title, detail});
    // Both labels are pinned to both sides, so their width follows the card's: 370 wide gives 370
    // - 15 - 15 = 340.
    NSLayoutConstraint::activateConstraints({
        card->heightAnchor().constraintEqualToConstant(kCardHeight),
        title->topAnchor().constraintEqualToAnchor(card->topAnchor(), 12),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor(), kSide),
        detail->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 3),
        detail->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(detail->trailingAnchor(), kSide),
    });
    cell->buildSeparator();
    cell->outlets_ = {.titleLabel = title, .descriptionLabel = detail};
    return {cell};
}

void MenuSectionDetailedHeaderViewCell::awakeFromNib() {
    // Names UITableViewCell on purpose to step over ListBaseViewCell's version; calling the direct
    // base here would change how the separator looks.
    UITableViewCell::awakeFromNib();
    AccountSettingsStyler::styleDetailedHeader(titleLabel(), descriptionLabel());
}
