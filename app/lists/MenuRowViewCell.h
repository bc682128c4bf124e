#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UIImageView;
class UILabel;

// The plain menu row of the settings and workspace pages (nib "MenuRowViewCell"): a title, a
// second line of text and a trailing icon in a card segment. The pages fill and style it.
class MenuRowViewCell : public ListBaseViewCell {
public:
    static constexpr double kCardHeight = 56;

    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UILabel> secondaryTextLabel;
        std::weak_ptr<UIImageView> iconImageView;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UILabel> secondaryTextLabel() const { return outlets_.secondaryTextLabel.lock(); }
    std::shared_ptr<UIImageView> iconImageView() const { return outlets_.iconImageView.lock(); }

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);
    // Lays the row's views out in the cell (of a menu row class) and connects them; answers
    // the card, for rows that add views of their own.
    static std::shared_ptr<UIShadowView> buildMenuRow(const std::shared_ptr<MenuRowViewCell>& cell);

private:
    Outlets outlets_;
};
