/*
 * Builds a header row whose title is held inside a card by four margins. The top and bottom
 * constraints are handed out as outlets so that a header style can change the spacing later. The
 * starting numbers agree with each other: 15 + 20 + 10 fills the row height of 45.
 */
#include "app/uikit/SectionHeaderViewCell.h"

#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(SectionHeaderViewCell);
TALLYVANE_REGISTER_NIB(SectionHeaderViewCell);

namespace {
constexpr double kTitleTop = 15;
constexpr double kTitleBottom = 10;
constexpr double kTitleSide = 10;
}  // namespace

UINib::Objects SectionHeaderViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<SectionHeaderViewCell>(45, UIEdgeInsetsZero);
    auto title = std::make_shared<UILabel>(CGRect(kTitleSide, kTitleTop, 370, 20));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title});
    auto top = title->topAnchor().constraintEqualToAnchor(card->topAnchor(), kTitleTop);
    // Written from the card to the title, so the constant is a positive margin and a larger value
    // adds space below the title.
    auto bottom = card->bottomAnchor().constraintEqualToAnchor(title->bottomAnchor(), kTitleBottom);
    NSLayoutConstraint::activateConstraints({
        top,
        bottom,
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kTitleSide),
        card->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor(), kTitleSide),
    });
    cell->outlets_ = {.titleLabel = title,
                      .titleLabelTopMarginConstraint = top,
                      .titleLabelBottomMarginConstraint = bottom};
    return {cell};
}
