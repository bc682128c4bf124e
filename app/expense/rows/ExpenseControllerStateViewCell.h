#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UILabel;

// The expense's state (nib "ExpenseControllerStateViewCell"): a bold heading over a message, on
// a flat card in the page's background colour.
class ExpenseControllerStateViewCell : public ListBaseViewCell {
public:
    // The card keeps this height; the row adds the card's margins.
    static constexpr double kCardHeight = 58;

    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UILabel> messageLabel;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UILabel> messageLabel() const { return outlets_.messageLabel.lock(); }

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }
    void awakeFromNib() override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
