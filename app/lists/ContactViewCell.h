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
    std::shared_ptr<UIImageView> gravatarImageView() const { return gravatarImageView_.lock(); }
    void setGravatarImageView(const std::shared_ptr<UIImageView>& outlet) { gravatarImageView_ = outlet; }
    std::shared_ptr<UILabel> displayNameLabel() const { return displayNameLabel_.lock(); }
    void setDisplayNameLabel(const std::shared_ptr<UILabel>& outlet) { displayNameLabel_ = outlet; }
    std::shared_ptr<UIImageView> selectedIconImageView() const { return selectedIconImageView_.lock(); }
    void setSelectedIconImageView(const std::shared_ptr<UIImageView>& outlet) {
        selectedIconImageView_ = outlet;
    }
    std::shared_ptr<UIView> lineView() const { return lineView_.lock(); }
    void setLineView(const std::shared_ptr<UIView>& outlet) { lineView_ = outlet; }
    std::shared_ptr<UIView> mainView() const { return mainView_.lock(); }
    void setMainView(const std::shared_ptr<UIView>& outlet) { mainView_ = outlet; }
    std::shared_ptr<NSLayoutConstraint> topSpaceConstraint() const { return topSpaceConstraint_.lock(); }
    void setTopSpaceConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        topSpaceConstraint_ = outlet;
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

    std::weak_ptr<UIImageView> gravatarImageView_;
    std::weak_ptr<UILabel> displayNameLabel_;
    std::weak_ptr<UIImageView> selectedIconImageView_;
    std::weak_ptr<UIView> lineView_;
    std::weak_ptr<UIView> mainView_;
    std::weak_ptr<NSLayoutConstraint> topSpaceConstraint_;
    bool hasExtraTopPadding_ = false;
};
