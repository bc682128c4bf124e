#pragma once

#include <memory>

#include "app/report/tabs/ExpensesListViewControllerDelegate.h"

// The rows of the expenses list on the page that resolves a merge of expenses
// ("MergeExpensesResolveController"), with a banner of two decisions, "Ignore" and "Merge
// Expense", each reported to the banner model's "onButtonTapped" as "ignore" or "merge". The
// banner has no update: "updateControlBanner" answers 0, as the tab does.
class MergeExpensesResolveListViewControllerDelegate : public ExpensesListViewControllerDelegate {
public:
    // 60, or 0 with nothing built when the model lacks the function or the Boolean
    // "mergeButtonEnabled". The flag picks Merge Expense's colour only: it takes taps either way.
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
};
