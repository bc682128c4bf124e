/*
 * Builds a card segment with one vertically centred label and styles it as the end of a card.
 * buildNib must have stored the label before awakeFromNib styles it.
 */
#include "app/lists/GenericSingleTextFieldViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(GenericSingleTextFieldViewCell);
TALLYVANE_REGISTER_NIB(GenericSingleTextFieldViewCell);

namespace {
constexpr double kLabelLeft = 15;
}  // namespace

UINib::Objects GenericSingleTextFieldViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<GenericSingleTextFieldViewCell>(58, {0, 10, 15, 10});
    auto label = std::make_shared<UILabel>(CGRect(kLabelLeft, 12, 340, 18));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {label});
    // Kept as an outlet too, so that the label's indent can be changed later without rebuilding
    // the row.
    auto left = label->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kLabelLeft);
    // The right side is a minimum of 15 rather than an exact margin: a short text keeps its
    // natural width, and a long one stops before the card's edge.
    NSLayoutConstraint::activateConstraints({
        left,
        label->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        card->trailingAnchor().constraintGreaterThanOrEqualToAnchor(label->trailingAnchor(), kLabelLeft),
    });
    cell->buildSeparator();
    cell->outlets_ = {.label = label, .labelLeftMarginConstraint = left};
    return {cell};
}

void GenericSingleTextFieldViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    GenericRowStyler::styleLastCard(sharedFromThis<GenericSingleTextFieldViewCell>());
    GenericRowStyler::styleSmallValueLabel(label());
}
