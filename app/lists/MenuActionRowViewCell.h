#pragma once

#include <memory>
#include <string>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UIImageView;
class UILabel;

// The action row of the settings and workspace pages (nib "MenuActionRowViewCell"): an icon
// beside a title whose colour says whether the action is destructive.
class MenuActionRowViewCell : public ListBaseViewCell {
public:
    static constexpr double kCardHeight = 52;

    std::shared_ptr<UIImageView> iconImageView() const { return iconImageView_.lock(); }
    void setIconImageView(const std::shared_ptr<UIImageView>& outlet) { iconImageView_ = outlet; }
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }

    // `brandRed` for the destructive actions' icons, compared exactly; `brandGreen` otherwise.
    void updateTitleColor(const std::string& iconName);

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UIImageView> iconImageView_;
    std::weak_ptr<UILabel> titleLabel_;
};
