/*
 * Builds the cell in code at a design width of 350, with the avatar on the left, three lines of
 * text beside it and the button below. buildNib hands the views to the content view, which keeps
 * them alive, and holds only weak outlets to them, so each accessor answers null once its view is
 * gone.
 */
#include "app/inbox/tasks/JoinExistingPolicyTableViewCell.h"

#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(JoinExistingPolicyTableViewCell);
TALLYVANE_REGISTER_NIB(JoinExistingPolicyTableViewCell);

namespace {
constexpr double kWidth = 350;
constexpr double kSide = 20;
constexpr double kAvatarSide = 48;
// 20 + 48 + 12 = 80, which leaves the labels 350 - 80 - 20 = 250.
constexpr double kTextLeft = kSide + kAvatarSide + 12;
}  // namespace

UINib::Objects JoinExistingPolicyTableViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<JoinExistingPolicyTableViewCell>();
    cell->setFrame(CGRect(0, 0, kWidth, 145));
    auto avatar = std::make_shared<UIImageView>(CGRect(kSide, 16, kAvatarSide, kAvatarSide));
    auto name = std::make_shared<UILabel>(CGRect(kTextLeft, 14, kWidth - kTextLeft - kSide, 20));
    auto count = std::make_shared<UILabel>(CGRect(kTextLeft, 36, kWidth - kTextLeft - kSide, 16));
    auto owner = std::make_shared<UILabel>(CGRect(kTextLeft, 54, kWidth - kTextLeft - kSide, 16));
    auto join = std::make_shared<TallyvaneSubmitButton>(CGRect(kSide, 88, kWidth - 2 * kSide, 40));
    join->setTitle("Join", UIControlStateNormal);
    cell->contentView()->addSubview(avatar);
    // The avatar is left out because it keeps its size; the others stretch with the content view,
    // so 40 points more make the labels 290 wide and the button 350.
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{name, count, owner, join}) {
        view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
        cell->contentView()->addSubview(view);
    }
    cell->outlets_ = {.policyNameLabel = name,
                      .employeeCountLabel = count,
                      .avatarImageView = avatar,
                      .policyOwnerLabel = owner,
                      .joinButton = join};
    return {cell};
}
