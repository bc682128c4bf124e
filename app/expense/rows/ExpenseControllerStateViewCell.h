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

    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UILabel> messageLabel() const { return messageLabel_.lock(); }
    void setMessageLabel(const std::shared_ptr<UILabel>& outlet) { messageLabel_ = outlet; }

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }
    void awakeFromNib() override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> messageLabel_;
};
