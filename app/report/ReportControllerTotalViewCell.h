#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UILabel;
class UIView;

// The report page's totals card (nib "ReportControllerTotalViewCell"): the report total and six
// optional lines (subtotal, discount, reimbursable, billable, tax, reward) stacked above it, a
// hidden line giving up its space. The page decides every line on each configuration.
class ReportControllerTotalViewCell : public ListBaseViewCell {
public:
    using ListBaseViewCell::ListBaseViewCell;

    std::shared_ptr<UILabel> subtotalNameLabel() const { return subtotalNameLabel_.lock(); }
    void setSubtotalNameLabel(const std::shared_ptr<UILabel>& outlet) { subtotalNameLabel_ = outlet; }
    std::shared_ptr<UILabel> subtotalLabel() const { return subtotalLabel_.lock(); }
    void setSubtotalLabel(const std::shared_ptr<UILabel>& outlet) { subtotalLabel_ = outlet; }
    std::shared_ptr<UIView> subtotalContainer() const { return subtotalContainer_.lock(); }
    void setSubtotalContainer(const std::shared_ptr<UIView>& outlet) { subtotalContainer_ = outlet; }
    std::shared_ptr<UILabel> discountNameLabel() const { return discountNameLabel_.lock(); }
    void setDiscountNameLabel(const std::shared_ptr<UILabel>& outlet) { discountNameLabel_ = outlet; }
    std::shared_ptr<UILabel> discountLabel() const { return discountLabel_.lock(); }
    void setDiscountLabel(const std::shared_ptr<UILabel>& outlet) { discountLabel_ = outlet; }
    std::shared_ptr<UIView> discountContainer() const { return discountContainer_.lock(); }
    void setDiscountContainer(const std::shared_ptr<UIView>& outlet) { discountContainer_ = outlet; }
    std::shared_ptr<UILabel> reimbursableNameLabel() const { return reimbursableNameLabel_.lock(); }
    void setReimbursableNameLabel(const std::shared_ptr<UILabel>& outlet) { reimbursableNameLabel_ = outlet; }
    std::shared_ptr<UILabel> reimbursableTotalLabel() const { return reimbursableTotalLabel_.lock(); }
    void setReimbursableTotalLabel(const std::shared_ptr<UILabel>& outlet) {
        reimbursableTotalLabel_ = outlet;
    }
    std::shared_ptr<UIView> reimbursableContainer() const { return reimbursableContainer_.lock(); }
    void setReimbursableContainer(const std::shared_ptr<UIView>& outlet) { reimbursableContainer_ = outlet; }
    std::shared_ptr<UILabel> billableNameLabel() const { return billableNameLabel_.lock(); }
    void setBillableNameLabel(const std::shared_ptr<UILabel>& outlet) { billableNameLabel_ = outlet; }
    std::shared_ptr<UILabel> billableTotalLabel() const { return billableTotalLabel_.lock(); }
    void setBillableTotalLabel(const std::shared_ptr<UILabel>& outlet) { billableTotalLabel_ = outlet; }
    std::shared_ptr<UIView> billableContainer() const { return billableContainer_.lock(); }
    void setBillableContainer(const std::shared_ptr<UIView>& outlet) { billableContainer_ = outlet; }
    std::shared_ptr<UILabel> taxNameLabel() const { return taxNameLabel_.lock(); }
    void setTaxNameLabel(const std::shared_ptr<UILabel>& outlet) { taxNameLabel_ = outlet; }
    std::shared_ptr<UILabel> taxTotalLabel() const { return taxTotalLabel_.lock(); }
    void setTaxTotalLabel(const std::shared_ptr<UILabel>& outlet) { taxTotalLabel_ = outlet; }
    std::shared_ptr<UIView> taxTotalContainer() const { return taxTotalContainer_.lock(); }
    void setTaxTotalContainer(const std::shared_ptr<UIView>& outlet) { taxTotalContainer_ = outlet; }
    std::shared_ptr<UILabel> rewardNameLabel() const { return rewardNameLabel_.lock(); }
    void setRewardNameLabel(const std::shared_ptr<UILabel>& outlet) { rewardNameLabel_ = outlet; }
    std::shared_ptr<UILabel> rewardTotalLabel() const { return rewardTotalLabel_.lock(); }
    void setRewardTotalLabel(const std::shared_ptr<UILabel>& outlet) { rewardTotalLabel_ = outlet; }
    std::shared_ptr<UIView> rewardsContainer() const { return rewardsContainer_.lock(); }
    void setRewardsContainer(const std::shared_ptr<UIView>& outlet) { rewardsContainer_ = outlet; }
    std::shared_ptr<UILabel> totalNameLabel() const { return totalNameLabel_.lock(); }
    void setTotalNameLabel(const std::shared_ptr<UILabel>& outlet) { totalNameLabel_ = outlet; }
    std::shared_ptr<UILabel> totalLabel() const { return totalLabel_.lock(); }
    void setTotalLabel(const std::shared_ptr<UILabel>& outlet) { totalLabel_ = outlet; }

    // White card when accurate, warning yellow when not.
    virtual void setTotalAccurate(bool isAccurate);

    void layoutSubviews() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    // The shown lines, top to bottom, and the card's height for them.
    double stackLines() const;

    std::weak_ptr<UILabel> subtotalNameLabel_;
    std::weak_ptr<UILabel> subtotalLabel_;
    std::weak_ptr<UIView> subtotalContainer_;
    std::weak_ptr<UILabel> discountNameLabel_;
    std::weak_ptr<UILabel> discountLabel_;
    std::weak_ptr<UIView> discountContainer_;
    std::weak_ptr<UILabel> reimbursableNameLabel_;
    std::weak_ptr<UILabel> reimbursableTotalLabel_;
    std::weak_ptr<UIView> reimbursableContainer_;
    std::weak_ptr<UILabel> billableNameLabel_;
    std::weak_ptr<UILabel> billableTotalLabel_;
    std::weak_ptr<UIView> billableContainer_;
    std::weak_ptr<UILabel> taxNameLabel_;
    std::weak_ptr<UILabel> taxTotalLabel_;
    std::weak_ptr<UIView> taxTotalContainer_;
    std::weak_ptr<UILabel> rewardNameLabel_;
    std::weak_ptr<UILabel> rewardTotalLabel_;
    std::weak_ptr<UIView> rewardsContainer_;
    std::weak_ptr<UILabel> totalNameLabel_;
    std::weak_ptr<UILabel> totalLabel_;
};
