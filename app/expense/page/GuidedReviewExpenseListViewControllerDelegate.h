#pragma once

#include <memory>

#include "app/expense/page/ExpenseListViewControllerDelegate.h"

// The expense page's rows during the guided review of an expense ("GuidedReviewExpenseController"
// pages), with a banner of two decisions, "Reject" and "Approve", each reported to the banner
// model's "onButtonTapped" as "reject" or "approve".
class GuidedReviewExpenseListViewControllerDelegate : public ExpenseListViewControllerDelegate {
public:
    // 60, or 0 with nothing built when the model lacks the function or the Boolean
    // "rejectButtonHidden". A hidden Reject leaves Approve 20 points from the left edge.
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
};
