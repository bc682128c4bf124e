/*
 * Lays out one reward row with fixed frames in a 390 by 80 cell and links its three views to the
 * cell's outlets. The page later dequeues the cell and fills it through the accessors.
 */
#include "app/expense/rewards/RewardExpenseCell.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(RewardExpenseCell);
TALLYVANE_REGISTER_NIB(RewardExpenseCell);

namespace {
constexpr double kWidth = 390;
constexpr double kHeight = 80;
constexpr double kSide = 15;
constexpr double kThumbnail = 60;
}  // namespace

UINib::Objects RewardExpenseCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<RewardExpenseCell>();
    cell->setFrame(CGRect(0, 0, kWidth, kHeight));
    auto content = cell->contentView();
    content->setFrame(cell->bounds());
    // The thumbnail sits in a holder: the page sets the image view's own frame to (0, 0, 60, 60).
    auto holder = std::make_shared<UIView>(CGRect(kSide, (kHeight - kThumbnail) / 2, kThumbnail, kThumbnail));
    auto thumbnail = std::make_shared<UIImageView>(CGRect(0, 0, kThumbnail, kThumbnail));
    // The text starts at 15 + 60 + 12 = 87. The merchant is 390 - 87 - 110 = 193 wide and ends at
    // 280, five points before the amount, which runs from 285 to 375.
    double textLeft = kSide + kThumbnail + 12;
    auto merchant = std::make_shared<UILabel>(CGRect(textLeft, 18, kWidth - textLeft - 110, 20));
    auto amount = std::make_shared<UILabel>(CGRect(kWidth - kSide - 90, 30, 90, 20));
    amount->setTextAlignment(NSTextAlignment::Right);
    content->addSubview(holder);
    holder->addSubview(thumbnail);
    content->addSubview(merchant);
    content->addSubview(amount);
    // The outlets are weak, so the view tree must own the views: without the addSubview calls they
    // would expire on return.
    cell->outlets_ = {.recieptImage = thumbnail, .merchantName = merchant, .amount = amount};
    return {cell};
}
