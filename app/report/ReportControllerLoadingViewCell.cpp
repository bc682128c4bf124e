/*
 * Builds the loading card, starts its spinner as soon as the nib wakes, and reports a fixed
 * height. The outlets are filled in buildNib, since waking reaches the spinner through them.
 */
#include "app/report/ReportControllerLoadingViewCell.h"

#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ReportControllerLoadingViewCell);
TALLYVANE_REGISTER_NIB(ReportControllerLoadingViewCell);

namespace {
constexpr double kSpinnerSide = 51;
constexpr double kCardHeight = 110;
}  // namespace

UINib::Objects ReportControllerLoadingViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    // The row is the card's 110 plus the 12 of its inset, 122 in all.
    auto [cell, card] = makeCardCell<ReportControllerLoadingViewCell>(kCardHeight + 12, {0, 10, 12, 10});
    double width = card->bounds().width();
    // Centred by halving the spare width: a card 370 wide puts the spinner at (370 - 51) / 2 =
    // 159.5. The caption starts at 15 + 51 + 10 = 76 and ends at 92, within the card's 110.
    auto spinner = std::make_shared<TallyvaneLoadingSpinner>(
        CGRect((width - kSpinnerSide) / 2, 15, kSpinnerSide, kSpinnerSide));
    spinner->setPrimaryColor(UIColorTallyvane::brandGreen());
    auto title = std::make_shared<UILabel>(CGRect(15, 15 + kSpinnerSide + 10, width - 30, 16));
    title->setTextAlignment(NSTextAlignment::Center);
    card->addSubview(spinner);
    card->addSubview(title);
    cell->outlets_ = {.titleLabel = title, .loadingSpinner = spinner};
    return {cell};
}

void ReportControllerLoadingViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    if (auto spinner = loadingSpinner()) spinner->startAnimating();
}

CGSize ReportControllerLoadingViewCell::sizeThatFits(CGSize size) const {
    return cardRowSize(size, kCardHeight);
}
