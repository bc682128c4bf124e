/*
 * Builds a short divider row in code, a right-aligned "New" label with a thin line to its left,
 * and starts its highlight once the nib has loaded. The same highlight is started again by the
 * page's configureUnreadIndicatorCell.
 */
#include "app/report/ReportControllerUnreadIndicatorViewCell.h"

#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ReportControllerUnreadIndicatorViewCell);
TALLYVANE_REGISTER_NIB(ReportControllerUnreadIndicatorViewCell);

namespace {
constexpr double kCardHeight = 30;
constexpr double kLabelWidth = 60;
}  // namespace

UINib::Objects ReportControllerUnreadIndicatorViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<ReportControllerUnreadIndicatorViewCell>(kCardHeight);
    double width = card->bounds().width();
    // On a card 375 wide the label runs from 300 to 360 and the line from 15 to 290, which leaves
    // a gap of 10 between them.
    auto label = std::make_shared<UILabel>(CGRect(width - 15 - kLabelWidth, 7, kLabelWidth, 16));
    label->setText("New");
    label->setTextAlignment(NSTextAlignment::Right);
    auto line = std::make_shared<UIView>(CGRect(15, kCardHeight / 2, width - 40 - kLabelWidth, 1));
    card->addSubview(line);
    card->addSubview(label);
    // The outlets are weak, so the card's subview list is what keeps both views alive after this
    // returns.
    cell->outlets_ = {.indicatorLabel = label, .separatorView = line};
    return {cell};
}

void ReportControllerUnreadIndicatorViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ListPagesStyler::showUnreadIndicator(indicatorLabel(), separatorView());
}

CGSize ReportControllerUnreadIndicatorViewCell::sizeThatFits(CGSize size) const {
    return cardRowSize(size, kCardHeight);
}
