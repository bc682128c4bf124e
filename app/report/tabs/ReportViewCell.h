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

    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UILabel> totalLabel;
        std::weak_ptr<UILabel> statusLabel;
        std::weak_ptr<UILabel> policyLabel;
        std::weak_ptr<UILabel> numberOfExpensesLabel;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UILabel> totalLabel() const { return outlets_.totalLabel.lock(); }
    std::shared_ptr<UILabel> statusLabel() const { return outlets_.statusLabel.lock(); }
    std::shared_ptr<UILabel> policyLabel() const { return outlets_.policyLabel.lock(); }
    std::shared_ptr<UILabel> numberOfExpensesLabel() const { return outlets_.numberOfExpensesLabel.lock(); }

    // The card and the label styles; the status pill is styled at every fill.
    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
