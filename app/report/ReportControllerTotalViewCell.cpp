#include "app/report/ReportControllerTotalViewCell.h"

#include <string>
#include <utility>
#include <vector>

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ReportControllerTotalViewCell);

namespace {
[[maybe_unused]] const bool kNibRegistered =
    (UINib::registerNib("ReportControllerTotalViewCell", &ReportControllerTotalViewCell::buildNib), true);

constexpr double kSide = 15;
constexpr double kLineHeight = 24;
constexpr double kCardWidth = 370;

// One line of the card: a container holding its caption at the left and its amount at the right.
std::shared_ptr<UIView> makeLine(const std::shared_ptr<UIView>& card, const std::string& caption,
                                 std::shared_ptr<UILabel>& name, std::shared_ptr<UILabel>& amount) {
    auto line = std::make_shared<UIView>(CGRect(kSide, 0, kCardWidth - 2 * kSide, kLineHeight));
    name = std::make_shared<UILabel>(CGRect(0, 0, 200, kLineHeight));
    name->setText(caption);
    amount = std::make_shared<UILabel>(CGRect(200, 0, kCardWidth - 2 * kSide - 200, kLineHeight));
    amount->setTextAlignment(NSTextAlignment::Right);
    line->addSubview(name);
    line->addSubview(amount);
    card->addSubview(line);
    return line;
}
}  // namespace

UINib::Objects ReportControllerTotalViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<ReportControllerTotalViewCell>();
    cell->setFrame(CGRect(0, 0, 390, 8 * kLineHeight));
    auto card = cell->buildCard(0, 10, 10, 0);
    std::shared_ptr<UILabel> name, amount;
    cell->setSubtotalContainer(makeLine(card, "Subtotal", name, amount));
    cell->setSubtotalNameLabel(name);
    cell->setSubtotalLabel(amount);
    cell->setDiscountContainer(makeLine(card, "Discount", name, amount));
    cell->setDiscountNameLabel(name);
    cell->setDiscountLabel(amount);
    cell->setReimbursableContainer(makeLine(card, "Reimbursable", name, amount));
    cell->setReimbursableNameLabel(name);
    cell->setReimbursableTotalLabel(amount);
    cell->setBillableContainer(makeLine(card, "Billable", name, amount));
    cell->setBillableNameLabel(name);
    cell->setBillableTotalLabel(amount);
    cell->setTaxTotalContainer(makeLine(card, "", name, amount));
    cell->setTaxNameLabel(name);
    cell->setTaxTotalLabel(amount);
    cell->setRewardsContainer(makeLine(card, "Rewards", name, amount));
    cell->setRewardNameLabel(name);
    cell->setRewardTotalLabel(amount);
    makeLine(card, "Total", name, amount);
    cell->setTotalNameLabel(name);
    cell->setTotalLabel(amount);
    return {cell};
}

void ReportControllerTotalViewCell::setTotalAccurate(bool isAccurate) {
    if (auto card = mainView()) {
        card->setBackgroundColor(isAccurate ? UIColor::whiteColor()
                                            : UIColorTallyvane::backgroundWarningYellow());
    }
}

double ReportControllerTotalViewCell::stackLines() const {
    std::vector<std::shared_ptr<UIView>> lines = {subtotalContainer(),     discountContainer(),
                                                  reimbursableContainer(), billableContainer(),
                                                  taxTotalContainer(),     rewardsContainer()};
    auto total = totalLabel();
    lines.push_back(total ? total->superview() : nullptr);
    double y = kSide / 2;
    for (const auto& line : lines) {
        if (!line || line->isHidden()) continue;
        CGRect frame = line->frame();
        frame.origin.y = y;
        line->setFrame(frame);
        y += kLineHeight;
    }
    return y + kSide / 2;
}

void ReportControllerTotalViewCell::layoutSubviews() {
    ListBaseViewCell::layoutSubviews();
    stackLines();
}

CGSize ReportControllerTotalViewCell::sizeThatFits(CGSize size) const {
    return cardRowSize(size, stackLines());
}
