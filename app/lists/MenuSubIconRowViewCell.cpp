/*
 * Extends the row that buildMenuRow makes with a 20-point image ahead of its icon. The base row
 * has to be built first, because the image takes its position from the icon's frame and its
 * constraint from the icon's leading edge.
 */
#include "app/lists/MenuSubIconRowViewCell.h"

#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"

TALLYVANE_REGISTER_CLASS(MenuSubIconRowViewCell);
TALLYVANE_REGISTER_NIB(MenuSubIconRowViewCell);

namespace {
constexpr double kImageSide = 20;
}  // namespace

UINib::Objects MenuSubIconRowViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<MenuSubIconRowViewCell>();
    auto card = buildMenuRow(cell);
    auto icon = cell->iconImageView();
    // With an icon starting at x = 300, the image starts at 300 - 8 - 20 = 272 and ends at 292, 8
    // points before it.
    auto image = std::make_shared<UIImageView>(CGRect(
        icon->frame().minX() - 8 - kImageSide, (kCardHeight - kImageSide) / 2, kImageSide, kImageSide));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {image});
    NSLayoutConstraint::activateConstraints({
        icon->leadingAnchor().constraintEqualToAnchor(image->trailingAnchor(), 8),
        image->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        image->widthAnchor().constraintEqualToConstant(kImageSide),
        image->heightAnchor().constraintEqualToConstant(kImageSide),
    });
    // This class's own outlets, which hold just the added image; the icon is still reached through
    // iconImageView().
    cell->outlets_ = {.secondaryImageView = image};
    return {cell};
}
