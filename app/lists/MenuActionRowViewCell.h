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

    struct Outlets {
        std::weak_ptr<UIImageView> iconImageView;
        std::weak_ptr<UILabel> titleLabel;
    };
    std::shared_ptr<UIImageView> iconImageView() const { return outlets_.iconImageView.lock(); }
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }

    // `brandRed` for the destructive actions' icons, compared exactly; `brandGreen` otherwise.
    void updateTitleColor(const std::string& iconName);

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
