#include "app/report/ReportControllerUnreadIndicatorViewCell.h"

#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ReportControllerUnreadIndicatorViewCell);

namespace {
[[maybe_unused]] const bool kNibRegistered =
    (UINib::registerNib("ReportControllerUnreadIndicatorViewCell",
                        &ReportControllerUnreadIndicatorViewCell::buildNib),
     true);

constexpr double kCardHeight = 30;
constexpr double kLabelWidth = 60;
}  // namespace

UINib::Objects ReportControllerUnreadIndicatorViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<ReportControllerUnreadIndicatorViewCell>();
    cell->setFrame(CGRect(0, 0, 390, kCardHeight));
    auto card = cell->buildCard(0, 10, 10, 0);
    double width = card->bounds().width();
    auto label = std::make_shared<UILabel>(CGRect(width - 15 - kLabelWidth, 7, kLabelWidth, 16));
    label->setText("New");
    label->setTextAlignment(NSTextAlignment::Right);
    auto line = std::make_shared<UIView>(CGRect(15, kCardHeight / 2, width - 40 - kLabelWidth, 1));
    card->addSubview(line);
    card->addSubview(label);
    cell->setIndicatorLabel(label);
    cell->setSeparatorView(line);
    return {cell};
}

void ReportControllerUnreadIndicatorViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ListPagesStyler::showUnreadIndicator(indicatorLabel(), separatorView());
}

CGSize ReportControllerUnreadIndicatorViewCell::sizeThatFits(CGSize size) const {
    return cardRowSize(size, kCardHeight);
}
