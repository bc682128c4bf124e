/*
 * Builds a card of caption and amount lines and stacks the visible ones from the top without gaps.
 * One routine both positions the lines and returns the height they need, and layout and measuring
 * share it, so the two cannot disagree. Lines have to be shown or hidden before the cell is
 * measured, because hidden ones take no height.
 */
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
TALLYVANE_REGISTER_NIB(ReportControllerTotalViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kLineHeight = 24;
constexpr double kCardWidth = 370;

// One line of the card: a container holding its caption at the left and its amount at the right.
struct Line {
    std::shared_ptr<UIView> container;
    std::shared_ptr<UILabel> name;
    std::shared_ptr<UILabel> amount;
};

// The top of 0 is provisional: stackLines sets it later and leaves the width alone. Of the 370 -
// 30 = 340 points in a line, the caption takes 200 and the amount the remaining 140.
Line makeLine(const std::shared_ptr<UIView>& card, const std::string& caption) {
    Line line{std::make_shared<UIView>(CGRect(kSide, 0, kCardWidth - 2 * kSide, kLineHeight)),
              std::make_shared<UILabel>(CGRect(0, 0, 200, kLineHeight)),
              std::make_shared<UILabel>(CGRect(200, 0, kCardWidth - 2 * kSide - 200, kLineHeight))};
    line.name->setText(caption);
    line.amount->setTextAlignment(NSTextAlignment::Right);
    line.container->addSubview(line.name);
    line.container->addSubview(line.amount);
    card->addSubview(line.container);
    return line;
}
}  // namespace

UINib::Objects ReportControllerTotalViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<ReportControllerTotalViewCell>(8 * kLineHeight);
    Line subtotal = makeLine(card, "Subtotal");
    Line discount = makeLine(card, "Discount");
    Line reimbursable = makeLine(card, "Reimbursable");
    Line billable = makeLine(card, "Billable");
    // The caption starts empty, as the tax is the one line without a fixed name; its label is kept
    // as an outlet so that it can be filled.
    Line tax = makeLine(card, "");
    Line reward = makeLine(card, "Rewards");
    Line total = makeLine(card, "Total");
    // The total's container gets no outlet, unlike the other six; stackLines reaches it as the
    // superview of the total's amount label.
    cell->outlets_ = {.subtotalNameLabel = subtotal.name,
                      .subtotalLabel = subtotal.amount,
                      .subtotalContainer = subtotal.container,
                      .discountNameLabel = discount.name,
                      .discountLabel = discount.amount,
                      .discountContainer = discount.container,
                      .reimbursableNameLabel = reimbursable.name,
                      .reimbursableTotalLabel = reimbursable.amount,
                      .reimbursableContainer = reimbursable.container,
                      .billableNameLabel = billable.name,
                      .billableTotalLabel = billable.amount,
                      .billableContainer = billable.container,
                      .taxNameLabel = tax.name,
                      .taxTotalLabel = tax.amount,
                      .taxTotalContainer = tax.container,
                      .rewardNameLabel = reward.name,
                      .rewardTotalLabel = reward.amount,
                      .rewardsContainer = reward.container,
                      .totalNameLabel = total.name,
                      .totalLabel = total.amount};
    return {cell};
}

void ReportControllerTotalViewCell::setTotalAccurate(bool isAccurate) {
    // White marks an accurate total and the warning yellow any other. The colour is set both ways,
    // so a reused card does not keep the warning of an earlier row.
    if (auto card = mainView()) {
        card->setBackgroundColor(isAccurate ? UIColor::whiteColor()
                                            : UIColorTallyvane::backgroundWarningYellow());
    }
}

double ReportControllerTotalViewCell::stackLines() const {
    // The order here is the order on the card from top to bottom, with the total last.
    std::vector<std::shared_ptr<UIView>> lines = {subtotalContainer(),     discountContainer(),
                                                  reimbursableContainer(), billableContainer(),
                                                  taxTotalContainer(),     rewardsContainer()};
    auto total = totalLabel();
    lines.push_back(total ? total->superview() : nullptr);
    // Half the side margin goes above the lines and half below. With only the subtotal and the
    // total visible, they sit at 7.5 and 31.5, and the result is 55.5 + 7.5 = 63; with all seven
    // it is 15 + 7 * 24 = 183.
    double y = kSide / 2;
    for (const auto& line : lines) {
        // A line that is gone or hidden does not advance y, so the next one moves up into its
        // place.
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

// Although const, measuring also moves the line frames, because stackLines works on the views
// themselves. Repeating it is harmless: the positions depend only on which lines are hidden.
CGSize ReportControllerTotalViewCell::sizeThatFits(CGSize size) const {
    return cardRowSize(size, stackLines());
}
