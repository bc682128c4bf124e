/*
 * Builds the report card in code and gives its labels their fixed looks. buildNib places five
 * labels on a card and records them as outlets, which awakeFromNib then reads to style them. The
 * texts and the pill's colours depend on the row and are written by the reports tab's delegate.
 */
#include "app/report/tabs/ReportViewCell.h"

#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ReportViewCell);
TALLYVANE_REGISTER_NIB(ReportViewCell);

namespace {
constexpr double kSide = 15;
}  // namespace

UINib::Objects ReportViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    // The cell is 83 high: 80 for the card and 3 for the vertical insets.
    auto [cell, card] = makeCardCell<ReportViewCell>(kCardHeight + 3, {3, 10, 0, 10});
    auto title = std::make_shared<UILabel>(CGRect(kSide, 12, 210, 20));
    // The title ends at 15 + 210 = 225, which leaves a gap of 10 before the total.
    auto total = std::make_shared<UILabel>(CGRect(235, 12, 120, 22));
    total->setTextAlignment(NSTextAlignment::Right);
    auto status = std::make_shared<UILabel>(CGRect(kSide, 38, 90, 18));
    status->setTextAlignment(NSTextAlignment::Center);
    auto policy = std::make_shared<UILabel>(CGRect(kSide + 100, 39, 150, 16));
    auto count = std::make_shared<UILabel>(CGRect(kSide, 60, 200, 16));
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{title, total, status, policy, count}) {
        // The outlets are weak, so it is the card's hold on its subviews that keeps the labels
        // alive after this method returns.
        card->addSubview(view);
    }
    cell->outlets_ = {.titleLabel = title,
                      .totalLabel = total,
                      .statusLabel = status,
                      .policyLabel = policy,
                      .numberOfExpensesLabel = count};
    return {cell};
}

void ReportViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ListPagesStyler::styleCardRowCell(sharedFromThis<ReportViewCell>());
    ListPagesStyler::styleLabelRegular15Heading(titleLabel());
    ListPagesStyler::styleLabelBold17Heading(totalLabel());
    ListPagesStyler::styleLabelRegular12Supporting(policyLabel());
    ListPagesStyler::styleLabelRegular12Supporting(numberOfExpensesLabel());
}
