#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The receipt row ("expense.receipt").
class ExpenseControllerReceiptListItem : public BaseListItem {
public:
    explicit ExpenseControllerReceiptListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // A local file path or a remote URL; none when the expense has no receipt.
    std::optional<std::string> receiptFilePath() const;
    // A script function, or null.
    Value onReceiptSelectedCallback() const;
    std::string expenseType() const;
    bool hasViolation() const;

private:
    Value model_;
};
