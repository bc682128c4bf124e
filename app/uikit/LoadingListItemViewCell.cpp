/*
 * Builds a table row with a spinner beside a title and sets the spinner turning when the row
 * wakes. buildNib lays out both views and stores them as outlets, through which awakeFromNib
 * reaches the spinner.
 */
#include "app/uikit/LoadingListItemViewCell.h"

#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(LoadingListItemViewCell);
TALLYVANE_REGISTER_NIB(LoadingListItemViewCell);

namespace {
constexpr double kSpinnerSide = 24;
constexpr double kGap = 10;
}  // namespace

UINib::Objects LoadingListItemViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<LoadingListItemViewCell>(60, UIEdgeInsetsZero);
    // These frames match the constraints below at a height of 60: (60 - 24) / 2 gives the spinner
    // y 18, and the title starts at x 20 + 24 + 10 = 54.
    auto spinner = std::make_shared<TallyvaneLoadingSpinner>(CGRect(20, 18, kSpinnerSide, kSpinnerSide));
    auto title = std::make_shared<UILabel>(CGRect(20 + kSpinnerSide + kGap, 20, 300, 20));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {spinner, title});
    // The trailing constraint is a minimum, so a short title keeps its own width while a long one
    // must end 20 before the card's edge.
    NSLayoutConstraint::activateConstraints({
        spinner->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), 20),
        spinner->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        spinner->widthAnchor().constraintEqualToConstant(kSpinnerSide),
        spinner->heightAnchor().constraintEqualToConstant(kSpinnerSide),
        title->leadingAnchor().constraintEqualToAnchor(spinner->trailingAnchor(), kGap),
        title->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        card->trailingAnchor().constraintGreaterThanOrEqualToAnchor(title->trailingAnchor(), 20),
    });
    cell->outlets_ = {.titleLabel = title, .loadingSpinner = spinner};
    return {cell};
}

void LoadingListItemViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    // A cell with no spinner outlet skips the animation.
    if (auto spinner = loadingSpinner()) spinner->startAnimating();
}
