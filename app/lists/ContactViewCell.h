#pragma once

#include <memory>
#include <string>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class NSLayoutConstraint;
class UIImageView;
class UILabel;

// One person in the attendee picker (nib "ContactViewCell"): a round avatar, the display name,
// a checkmark while the row is selected and a separator line. A plain table cell, not a card.
class ContactViewCell : public UITableViewCell {
public:
    struct Outlets {
        std::weak_ptr<UIImageView> gravatarImageView;
        std::weak_ptr<UILabel> displayNameLabel;
        std::weak_ptr<UIImageView> selectedIconImageView;
        std::weak_ptr<UIView> lineView;
        std::weak_ptr<UIView> mainView;
        std::weak_ptr<NSLayoutConstraint> topSpaceConstraint;
    };
    std::shared_ptr<UIImageView> gravatarImageView() const { return outlets_.gravatarImageView.lock(); }
    std::shared_ptr<UILabel> displayNameLabel() const { return outlets_.displayNameLabel.lock(); }
    std::shared_ptr<UIImageView> selectedIconImageView() const {
        return outlets_.selectedIconImageView.lock();
    }
    std::shared_ptr<UIView> lineView() const { return outlets_.lineView.lock(); }
    std::shared_ptr<UIView> mainView() const { return outlets_.mainView.lock(); }
    std::shared_ptr<NSLayoutConstraint> topSpaceConstraint() const {
        return outlets_.topSpaceConstraint.lock();
    }

    bool hasExtraTopPadding() const { return hasExtraTopPadding_; }
    // Every assignment sets the top space: 15, or 0.
    void setHasExtraTopPadding(bool hasExtraTopPadding);

    // The table cell records the state, then the checkmark shows exactly while selected.
    void setSelected(bool selected) override;

    // A file or URL into the avatar, "avatar_default" while it downloads and when it fails;
    // then rounded into a circle of half its height.
    void setAvatar(const std::string& path);

    // White backgrounds, the name's style, the line's colour and the checkmark's image.
    void awakeFromNib() override;

    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void updateSelectedIcon();
    void updateTopSpace();

    Outlets outlets_;
    bool hasExtraTopPadding_ = false;
};
