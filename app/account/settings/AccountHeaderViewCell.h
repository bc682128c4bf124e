#pragma once

#include <memory>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UIImageView;
class UILabel;

// The account header row of the settings page (nib "AccountHeaderViewCell"): the avatar, the
// display name, the e-mail address, an edit-profile icon and a delegate-mode icon. A tap on the
// avatar, the name, the address or the icon calls the callback the cell holds at that moment.
class AccountHeaderViewCell : public ListBaseViewCell {
public:
    static constexpr double kRowHeight = 190;

    struct Outlets {
        std::weak_ptr<UIImageView> avatarImageView;
        std::weak_ptr<UILabel> displayNameLabel;
        std::weak_ptr<UIImageView> editProfileIconImageView;
        std::weak_ptr<UIImageView> delegateModeIconImageView;
        std::weak_ptr<UILabel> emailLabel;
    };
    std::shared_ptr<UIImageView> avatarImageView() const { return outlets_.avatarImageView.lock(); }
    std::shared_ptr<UILabel> displayNameLabel() const { return outlets_.displayNameLabel.lock(); }
    std::shared_ptr<UIImageView> editProfileIconImageView() const {
        return outlets_.editProfileIconImageView.lock();
    }
    std::shared_ptr<UIImageView> delegateModeIconImageView() const {
        return outlets_.delegateModeIconImageView.lock();
    }
    std::shared_ptr<UILabel> emailLabel() const { return outlets_.emailLabel.lock(); }
    const ScriptValue& onEditProfileCallback() const { return onEditProfileCallback_; }
    void setOnEditProfileCallback(ScriptValue callback) { onEditProfileCallback_ = std::move(callback); }
    bool isInDelegateMode() const { return isInDelegateMode_; }
    // Shows the delegate-mode icon exactly while true, on every assignment.
    void setIsInDelegateMode(bool isInDelegateMode);

    // The base step, the card's background, the tinted edit icon, then the taps.
    void awakeFromNib() override;
    // The edit icon, the avatar, the name and the address each call the current callback.
    virtual void setUpEditProfileTaps();
    // Loads the picture ("avatar_default" until it comes, or when it fails) and rounds it.
    virtual void setAvatar(const std::string& url);

    CGSize sizeThatFits(CGSize size) const override { return {size.width, kRowHeight}; }
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    ScriptValue onEditProfileCallback_;
    bool isInDelegateMode_ = false;
};
