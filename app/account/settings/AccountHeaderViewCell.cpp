/*
 * Builds the account header row in code and wires its taps. buildNib creates the cell, lays its
 * views out on the card and connects the outlets; awakeFromNib then colours the views and attaches
 * the tap actions, so it needs the outlets in place. The setters fill the row afterwards and may
 * run again when the cell is reused, while the tap actions stay and look up the callback held by
 * the cell.
 */
#include "app/account/settings/AccountHeaderViewCell.h"

#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIImageViewTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(AccountHeaderViewCell);
TALLYVANE_REGISTER_NIB(AccountHeaderViewCell);

namespace {
constexpr double kWidth = 390;
constexpr double kAvatarSide = 80;
constexpr double kAvatarTop = 20;
constexpr double kIconSide = 20;
constexpr double kSide = 15;
}  // namespace

UINib::Objects AccountHeaderViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<AccountHeaderViewCell>(kRowHeight, UIEdgeInsetsZero);
    // Centred on the design width: x is (390 - 80) / 2 = 155, so the avatar spans 155 to 235
    // across and 20 to 100 down. The frames here match the constraints below, which hold for other
    // widths.
    auto avatar = std::make_shared<UIImageView>(
        CGRect((kWidth - kAvatarSide) / 2, kAvatarTop, kAvatarSide, kAvatarSide));
    auto name = std::make_shared<UILabel>(CGRect(kSide, 110, kWidth - 2 * kSide, 26));
    auto email = std::make_shared<UILabel>(CGRect(kSide, 140, kWidth - 2 * kSide, 20));
    auto edit =
        std::make_shared<UIImageView>(CGRect(kWidth - kSide - kIconSide, kAvatarTop, kIconSide, kIconSide));
    edit->setImage(UIImage::imageNamed("edit_profile"));
    // Sits in the avatar's bottom right corner: x is (390 + 80) / 2 - 20 = 215 and y is 20 + 80 -
    // 20 = 80. It comes after the avatar in the subview list, as it overlaps it.
    auto delegateMode = std::make_shared<UIImageView>(CGRect(
        (kWidth + kAvatarSide) / 2 - kIconSide, kAvatarTop + kAvatarSide - kIconSide, kIconSide, kIconSide));
    delegateMode->setImage(UIImage::imageNamed("delegate_mode"));
    // Matches the initial false of isInDelegateMode_, so the icon stays away until the setter is
    // called with true.
    delegateMode->setHidden(true);
    for (const auto& label : {name, email}) label->setTextAlignment(NSTextAlignment::Center);
    UIViewTallyvane::addSubviewsForAutoLayout(card, {avatar, name, email, edit, delegateMode});
    // The labels get no height of their own, so their text sets it. Trailing edges are written
    // from the card to the view, which keeps the inset constants positive.
    NSLayoutConstraint::activateConstraints({
        card->heightAnchor().constraintEqualToConstant(kRowHeight),
        avatar->topAnchor().constraintEqualToAnchor(card->topAnchor(), kAvatarTop),
        avatar->centerXAnchor().constraintEqualToAnchor(card->centerXAnchor()),
        avatar->widthAnchor().constraintEqualToConstant(kAvatarSide),
        avatar->heightAnchor().constraintEqualToConstant(kAvatarSide),
        name->topAnchor().constraintEqualToAnchor(avatar->bottomAnchor(), 10),
        name->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(name->trailingAnchor(), kSide),
        email->topAnchor().constraintEqualToAnchor(name->bottomAnchor(), 4),
        email->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(email->trailingAnchor(), kSide),
        edit->topAnchor().constraintEqualToAnchor(card->topAnchor(), kAvatarTop),
        card->trailingAnchor().constraintEqualToAnchor(edit->trailingAnchor(), kSide),
        edit->widthAnchor().constraintEqualToConstant(kIconSide),
        edit->heightAnchor().constraintEqualToConstant(kIconSide),
        delegateMode->trailingAnchor().constraintEqualToAnchor(avatar->trailingAnchor()),
        delegateMode->bottomAnchor().constraintEqualToAnchor(avatar->bottomAnchor()),
        delegateMode->widthAnchor().constraintEqualToConstant(kIconSide),
        delegateMode->heightAnchor().constraintEqualToConstant(kIconSide),
    });
    // The outlets are weak: the card's view tree keeps these views alive, not the cell's members.
    cell->outlets_ = {.avatarImageView = avatar,
                      .displayNameLabel = name,
                      .editProfileIconImageView = edit,
                      .delegateModeIconImageView = delegateMode,
                      .emailLabel = email};
    return {cell};
}

void AccountHeaderViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    if (auto card = mainView()) card->setBackgroundColor(UIColorTallyvane::background());
    UIImageViewTallyvane::setTint(editProfileIconImageView(), UIColorTallyvane::icon());
    setUpEditProfileTaps();
}

void AccountHeaderViewCell::setIsInDelegateMode(bool isInDelegateMode) {
    isInDelegateMode_ = isInDelegateMode;
    if (auto icon = delegateModeIconImageView()) icon->setHidden(!isInDelegateMode);
}

void AccountHeaderViewCell::setUpEditProfileTaps() {
    // Weak, since the cell's own views hold the action: a strong pointer would close a cycle and
    // keep the cell alive.
    std::weak_ptr<AccountHeaderViewCell> weak = sharedFromThis<AccountHeaderViewCell>();
    // Read at the tap: a reused cell calls the row it shows now.
    auto editProfile = [weak] {
        if (auto self = weak.lock()) VAVIVE::callFunction(self->onEditProfileCallback_);
    };
    // The element type is spelled out because image views and labels have no common pointer type
    // to deduce.
    for (const std::shared_ptr<UIView>& view : std::initializer_list<std::shared_ptr<UIView>>{
             editProfileIconImageView(), avatarImageView(), displayNameLabel(), emailLabel()}) {
        if (view) UIViewTallyvane::addTouchUpInsideAction(view, editProfile);
    }
}

void AccountHeaderViewCell::setAvatar(const std::string& url) {
    auto avatar = avatarImageView();
    if (!avatar) return;
    UIImageViewLoading::loadImage(avatar, url, std::string("avatar_default"), false, false);
    // Half the width makes a circle of the square avatar: 80 wide gives a radius of 40. The frame
    // is read at this moment, so a later change of size needs another call.
    avatar->layer()->setCornerRadius(avatar->frame().width() / 2);
    avatar->setClipsToBounds(true);
}
