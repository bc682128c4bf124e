#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UILabel;

// An expense report card of the reports list (nib "ReportViewCell"): title and status pill on
// top, the total on the right, the workspace and the number of expenses below.
class ReportViewCell : public ListBaseViewCell {
public:
    static constexpr double kCardHeight = 80;

    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UILabel> totalLabel() const { return totalLabel_.lock(); }
    void setTotalLabel(const std::shared_ptr<UILabel>& outlet) { totalLabel_ = outlet; }
    std::shared_ptr<UILabel> statusLabel() const { return statusLabel_.lock(); }
    void setStatusLabel(const std::shared_ptr<UILabel>& outlet) { statusLabel_ = outlet; }
    std::shared_ptr<UILabel> policyLabel() const { return policyLabel_.lock(); }
    void setPolicyLabel(const std::shared_ptr<UILabel>& outlet) { policyLabel_ = outlet; }
    std::shared_ptr<UILabel> numberOfExpensesLabel() const { return numberOfExpensesLabel_.lock(); }
    void setNumberOfExpensesLabel(const std::shared_ptr<UILabel>& outlet) { numberOfExpensesLabel_ = outlet; }

    // The card and the label styles; the status pill is styled at every fill.
    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> totalLabel_;
    std::weak_ptr<UILabel> statusLabel_;
    std::weak_ptr<UILabel> policyLabel_;
    std::weak_ptr<UILabel> numberOfExpensesLabel_;
};
