/*
 * Builds the row for one join request in code: fixed frames on a 350 by 90 canvas, avatar and name
 * on top, the two buttons side by side below. The cell keeps weak outlets to the parts, through
 * which they are later filled and wired.
 */
#include "app/inbox/tasks/AcceptPolicyJoinRequestTableViewCell.h"

#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(AcceptPolicyJoinRequestTableViewCell);
TALLYVANE_REGISTER_NIB(AcceptPolicyJoinRequestTableViewCell);

namespace {
constexpr double kWidth = 350;
constexpr double kSide = 20;
constexpr double kAvatarSide = 40;
constexpr double kButtonWidth = 90;
}  // namespace

UINib::Objects AcceptPolicyJoinRequestTableViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<AcceptPolicyJoinRequestTableViewCell>();
    cell->setFrame(CGRect(0, 0, kWidth, 90));
    auto avatar = std::make_shared<UIImageView>(CGRect(kSide, 8, kAvatarSide, kAvatarSide));
    // The name starts 12 points right of the avatar, at 72, and is 350 - 40 - 52 = 258 wide, so it
    // ends at 330, one side margin short of the edge.
    auto name = std::make_shared<UILabel>(CGRect(kSide + kAvatarSide + 12, 18, kWidth - 2 * kSide - 52, 20));
    name->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    auto accept = std::make_shared<TallyvaneSubmitButton>(CGRect(kSide, 54, kButtonWidth, 30));
    accept->setTitle("Accept", UIControlStateNormal);
    auto ignore =
        std::make_shared<TallyvaneSubmitButton>(CGRect(kSide + kButtonWidth + 10, 54, kButtonWidth, 30));
    ignore->setTitle("Ignore", UIControlStateNormal);
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{avatar, name, accept, ignore})
        cell->contentView()->addSubview(view);
    // The outlets are weak; the parts stay alive because the content view took them in above.
    cell->outlets_ = {
        .avatarImageView = avatar, .displayNameLabel = name, .acceptButton = accept, .ignoreButton = ignore};
    return {cell};
}
