/*
 * Lays out the row for one flagged transaction in code, on a 350 by 140 canvas: two labels stacked
 * above a pair of equal buttons. The content view owns these parts, and the cell reaches them
 * through weak outlets.
 */
#include "app/inbox/tasks/AddressPossibleFraudTableViewCell.h"

#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(AddressPossibleFraudTableViewCell);
TALLYVANE_REGISTER_NIB(AddressPossibleFraudTableViewCell);

namespace {
constexpr double kWidth = 350;
constexpr double kSide = 20;
// Two buttons and a gap of 10 share the width between the margins: (350 - 40 - 10) / 2 = 150, so
// they span 20 to 170 and 180 to 330.
constexpr double kButtonWidth = (kWidth - 2 * kSide - 10) / 2;
}  // namespace

UINib::Objects AddressPossibleFraudTableViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<AddressPossibleFraudTableViewCell>();
    // The height equals the task's CELL_HEIGHT; change the two together, or the buttons' place in
    // the row will shift.
    cell->setFrame(CGRect(0, 0, kWidth, 140));
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    auto identity = std::make_shared<UILabel>(CGRect(kSide, 10, kWidth - 2 * kSide, 20));
    auto transaction = std::make_shared<UILabel>(CGRect(kSide, 34, kWidth - 2 * kSide, 44));
    transaction->setNumberOfLines(2);
    // The labels widen with the cell, while the buttons keep their fixed width.
    for (const auto& label : {identity, transaction})
        label->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    auto confirm = std::make_shared<TallyvaneSubmitButton>(CGRect(kSide, 90, kButtonWidth, 36));
    confirm->setTitle("It's fraud", UIControlStateNormal);
    auto clear =
        std::make_shared<TallyvaneSubmitButton>(CGRect(kSide + kButtonWidth + 10, 90, kButtonWidth, 36));
    clear->setTitle("It's fine", UIControlStateNormal);
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{identity, transaction, confirm, clear})
        cell->contentView()->addSubview(view);
    cell->outlets_ = {.identityLabel = identity,
                      .transactionInfoLabel = transaction,
                      .confirmFraudButton = confirm,
                      .clearFraudButton = clear};
    return {cell};
}
