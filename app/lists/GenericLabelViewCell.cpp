/*
 * Lays out and styles a read-only row with a title above a value. The layout step is separate from
 * the cell's creation, so other rows can reuse it on their own card and keep the labels in their
 * own outlets. Styles wait for the wake-up step, when the outlets are filled.
 */
#include "app/lists/GenericLabelViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(GenericLabelViewCell);
TALLYVANE_REGISTER_NIB(GenericLabelViewCell);

namespace {
constexpr double kSide = 15;
}  // namespace

UINib::Objects GenericLabelViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<GenericLabelViewCell>(58);
    auto [title, content] = buildTitleAndValue(card);
    cell->outlets_ = {.titleLabel = title, .contentLabel = content};
    return {cell};
}

std::pair<std::shared_ptr<UILabel>, std::shared_ptr<UILabel>> GenericLabelViewCell::buildTitleAndValue(
    const std::shared_ptr<UIShadowView>& card) {
    auto title = std::make_shared<UILabel>(CGRect(kSide, 10, 340, 15));
    auto content = std::make_shared<UILabel>(CGRect(kSide, 28, 340, 20));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title, content});
    // The vertical chain matches the 58-point height: 10 + 15 for the title, 3 between, 20 for the
    // value and 10 below. The last constraint is a minimum, so a taller card leaves extra space
    // under the value. Trailing constraints start from the card, which keeps their constants
    // positive.
    NSLayoutConstraint::activateConstraints({
        title->topAnchor().constraintEqualToAnchor(card->topAnchor(), 10),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor(), kSide),
        content->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 3),
        content->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor(), kSide),
        card->bottomAnchor().constraintGreaterThanOrEqualToAnchor(content->bottomAnchor(), 10),
    });
    return {title, content};
}

void GenericLabelViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    GenericRowStyler::styleMiddleCard(sharedFromThis<GenericLabelViewCell>());
    ListPagesStyler::styleFieldTitleLabel(titleLabel());
    GenericRowStyler::styleValueLabel(contentLabel());
}
