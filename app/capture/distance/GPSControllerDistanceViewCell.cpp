/*
 * Builds the distance card in code and styles it when it wakes. The cell reaches its labels
 * through weak outlets, so the labels live as long as the card holds them, and buildNib must fill
 * the outlets before awakeFromNib styles through them.
 */
#include "app/capture/distance/GPSControllerDistanceViewCell.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(GPSControllerDistanceViewCell);
TALLYVANE_REGISTER_NIB(GPSControllerDistanceViewCell);

UINib::Objects GPSControllerDistanceViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<GPSControllerDistanceViewCell>(kCardHeight);
    auto value = std::make_shared<UILabel>(CGRect(15, 25, 240, 50));
    // The frames are starting values that agree with the constraints across: 15 + 240 + 8 = 263.
    auto unit = std::make_shared<UILabel>(CGRect(263, 52, 100, 20));
    // Right alignment keeps the number next to its unit when the label is wider than its text.
    value->setTextAlignment(NSTextAlignment::Right);
    UIViewTallyvane::addSubviewsForAutoLayout(card, {value, unit});
    NSLayoutConstraint::activateConstraints({
        value->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), 15),
        value->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        unit->leadingAnchor().constraintEqualToAnchor(value->trailingAnchor(), 8),
        card->trailingAnchor().constraintEqualToAnchor(unit->trailingAnchor(), 15),
        unit->lastBaselineAnchor().constraintEqualToAnchor(value->lastBaselineAnchor()),
    });
    cell->buildSeparator();
    cell->outlets_ = {.distanceTraveled = value, .distanceUnit = unit};
    return {cell};
}

// The base class wakes first, then the card, the labels, the background and the separator made by
// buildSeparator are styled.
void GPSControllerDistanceViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ExpensePagesStyler::styleMiddleCard(sharedFromThis<GPSControllerDistanceViewCell>());
    ExpensePagesStyler::styleDistanceValueLabel(distanceTraveled());
    ExpensePagesStyler::styleDistanceUnitLabel(distanceUnit());
    ListPagesStyler::styleBackgroundView(mainView());
    ExpensePagesStyler::styleSeparator(separatorLineView());
}
