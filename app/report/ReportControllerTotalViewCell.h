/*
 * Gives a table cell typed access to the labels and containers of a totals card, and lays the card
 * out by code. The page's configureTotalCell drives it: it reaches the views through the
 * accessors, writes the amounts, hides or shows each container, and calls setTotalAccurate last.
 * The class adds no field recording which lines are wanted, so that choice lives in the
 * containers' own hidden flags. A change to those flags alters the height the card needs, which
 * makes sizing depend on configuration having happened first.
 */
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

    // Weak references, because the view tree owns these views and the cell must not prolong their
    // lives. Each optional line is a trio of name label, amount label and container, and hiding
    // works on the container. The total has two labels and no container, so it has nothing to hide
    // by.
    struct Outlets {
        std::weak_ptr<UILabel> subtotalNameLabel;
        std::weak_ptr<UILabel> subtotalLabel;
        std::weak_ptr<UIView> subtotalContainer;
        std::weak_ptr<UILabel> discountNameLabel;
        std::weak_ptr<UILabel> discountLabel;
        std::weak_ptr<UIView> discountContainer;
        std::weak_ptr<UILabel> reimbursableNameLabel;
        std::weak_ptr<UILabel> reimbursableTotalLabel;
        std::weak_ptr<UIView> reimbursableContainer;
        std::weak_ptr<UILabel> billableNameLabel;
        std::weak_ptr<UILabel> billableTotalLabel;
        std::weak_ptr<UIView> billableContainer;
        std::weak_ptr<UILabel> taxNameLabel;
        std::weak_ptr<UILabel> taxTotalLabel;
        std::weak_ptr<UIView> taxTotalContainer;
        std::weak_ptr<UILabel> rewardNameLabel;
        std::weak_ptr<UILabel> rewardTotalLabel;
        std::weak_ptr<UIView> rewardsContainer;
        std::weak_ptr<UILabel> totalNameLabel;
        std::weak_ptr<UILabel> totalLabel;
    };
    // Each accessor locks its outlet and returns null when the outlet was not set or its view is
    // gone, so callers test the result before using it.
    std::shared_ptr<UILabel> subtotalNameLabel() const { return outlets_.subtotalNameLabel.lock(); }
    std::shared_ptr<UILabel> subtotalLabel() const { return outlets_.subtotalLabel.lock(); }
    std::shared_ptr<UIView> subtotalContainer() const { return outlets_.subtotalContainer.lock(); }
    std::shared_ptr<UILabel> discountNameLabel() const { return outlets_.discountNameLabel.lock(); }
    std::shared_ptr<UILabel> discountLabel() const { return outlets_.discountLabel.lock(); }
    std::shared_ptr<UIView> discountContainer() const { return outlets_.discountContainer.lock(); }
    std::shared_ptr<UILabel> reimbursableNameLabel() const { return outlets_.reimbursableNameLabel.lock(); }
    std::shared_ptr<UILabel> reimbursableTotalLabel() const { return outlets_.reimbursableTotalLabel.lock(); }
    std::shared_ptr<UIView> reimbursableContainer() const { return outlets_.reimbursableContainer.lock(); }
    std::shared_ptr<UILabel> billableNameLabel() const { return outlets_.billableNameLabel.lock(); }
    std::shared_ptr<UILabel> billableTotalLabel() const { return outlets_.billableTotalLabel.lock(); }
    std::shared_ptr<UIView> billableContainer() const { return outlets_.billableContainer.lock(); }
    std::shared_ptr<UILabel> taxNameLabel() const { return outlets_.taxNameLabel.lock(); }
    std::shared_ptr<UILabel> taxTotalLabel() const { return outlets_.taxTotalLabel.lock(); }
    std::shared_ptr<UIView> taxTotalContainer() const { return outlets_.taxTotalContainer.lock(); }
    std::shared_ptr<UILabel> rewardNameLabel() const { return outlets_.rewardNameLabel.lock(); }
    std::shared_ptr<UILabel> rewardTotalLabel() const { return outlets_.rewardTotalLabel.lock(); }
    std::shared_ptr<UIView> rewardsContainer() const { return outlets_.rewardsContainer.lock(); }
    std::shared_ptr<UILabel> totalNameLabel() const { return outlets_.totalNameLabel.lock(); }
    std::shared_ptr<UILabel> totalLabel() const { return outlets_.totalLabel.lock(); }

    // White card when accurate, warning yellow when not.
    virtual void setTotalAccurate(bool isAccurate);

    void layoutSubviews() override;
    CGSize sizeThatFits(CGSize size) const override;

    // Static because it runs before a cell exists.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    // The shown lines, top to bottom, and the card's height for them.
    double stackLines() const;

    // The inherited constructors leave this empty, so a cell made without having its outlets
    // filled answers null from the accessors.
    Outlets outlets_;
};
