#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UILabel;

// The settings page's header with a description under its title (nib
// "MenuSectionDetailedHeaderViewCell"). Its separator keeps the nib's look.
class MenuSectionDetailedHeaderViewCell : public ListBaseViewCell {
public:
    static constexpr double kCardHeight = 66;

    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UILabel> descriptionLabel;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UILabel> descriptionLabel() const { return outlets_.descriptionLabel.lock(); }

    // Styles the two labels only: the base cell's separator look is not applied.
    void awakeFromNib() override;

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
