/*
 * Builds the summary card in code, a title above a chain of three pills, and fills the pills with
 * styled text. buildNib creates the views, ties them together with constraints and records them as
 * outlets; awakeFromNib then styles what the outlets point to. The text setters reach the pills
 * through the same outlets, so they too depend on the card still holding its views.
 */
#include "app/expense/rows/PerDiemSummaryViewCell.h"

#include <vector>

#include "app/expense/ExpensePagesStyler.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UILabelPadding.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(PerDiemSummaryViewCell);
TALLYVANE_REGISTER_NIB(PerDiemSummaryViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kPillHeight = 20;
constexpr double kPillGap = 6;
}  // namespace

UINib::Objects PerDiemSummaryViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<PerDiemSummaryViewCell>(kCardHeight);
    auto title = std::make_shared<UILabel>(CGRect(kSide, 10, 340, 15));
    title->setText("Summary");
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title});
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints = {
        title->topAnchor().constraintEqualToAnchor(card->topAnchor(), 10),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor(), kSide),
        title->heightAnchor().constraintEqualToConstant(15),
    };
    // Kept in an array because each pill after the first is constrained to the one before it.
    std::shared_ptr<UILabelPadding> pills[3];
    for (int i = 0; i < 3; ++i) {
        // Starting frames step by 110 points, so the pills begin at x = 15, 125 and 235; the
        // constraints below then place them.
        pills[i] = std::make_shared<UILabelPadding>(CGRect(kSide + i * 110, 33, 100, kPillHeight));
        UIViewTallyvane::addSubviewsForAutoLayout(card, {pills[i]});
        constraints.push_back(pills[i]->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 8));
        constraints.push_back(pills[i]->heightAnchor().constraintEqualToConstant(kPillHeight));
        // The first pill hangs on the card's edge, the others on their left neighbour, so a longer
        // first text pushes the later pills right. No width is constrained here.
        constraints.push_back(
            i == 0 ? pills[i]->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide)
                   : pills[i]->leadingAnchor().constraintEqualToAnchor(pills[i - 1]->trailingAnchor(),
                                                                       kPillGap));
    }
    // With every distance at its minimum the column is 10 + 15 + 8 + 20 + 10 = 63 points, which is
    // exactly kCardHeight. A change to one of these numbers needs the same change there.
    constraints.push_back(
        card->bottomAnchor().constraintGreaterThanOrEqualToAnchor(pills[0]->bottomAnchor(), 10));
    NSLayoutConstraint::activateConstraints(constraints);
    // The outlets are weak, so the views must already be in the card, which keeps them alive after
    // the local pointers go.
    cell->outlets_ = {.titleLabel = title,
                      .firstDayPillLabel = pills[0],
                      .tripPillLabel = pills[1],
                      .lastDayPillLabel = pills[2]};
    return {cell};
}

void PerDiemSummaryViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    applyStyles();
}

void PerDiemSummaryViewCell::applyStyles() {
    ListPagesStyler::styleFieldTitleLabel(titleLabel());
    ListPagesStyler::styleDayPill(firstDayPillLabel());
    ListPagesStyler::styleDayPill(tripPillLabel());
    ListPagesStyler::styleDayPill(lastDayPillLabel());
    // Takes a shared pointer to the cell itself, so this cannot run in the constructor, before a
    // shared pointer owns the cell.
    ExpensePagesStyler::styleMiddleCard(sharedFromThis<PerDiemSummaryViewCell>());
}

void PerDiemSummaryViewCell::setFirstDayText(const Value::Array& fragments) {
    ExpensePagesStyler::setStyledText(firstDayPillLabel(), fragments);
}

void PerDiemSummaryViewCell::setTripText(const Value::Array& fragments) {
    ExpensePagesStyler::setStyledText(tripPillLabel(), fragments);
}

void PerDiemSummaryViewCell::setLastDayText(const Value::Array& fragments) {
    ExpensePagesStyler::setStyledText(lastDayPillLabel(), fragments);
}
