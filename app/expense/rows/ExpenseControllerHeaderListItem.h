#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The expense page's header row ("expense.header"); the GPS distance page's header reads it
// too. Optional keys of another type read as absent.
class ExpenseControllerHeaderListItem : public BaseListItem {
public:
    explicit ExpenseControllerHeaderListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::optional<std::string> avatarFilePath() const;
    std::string title() const;
    std::string expenseType() const;
    std::optional<std::string> expenseTypeDetails() const;
    // "Unreported" when absent.
    std::string status() const;
    bool isPendingExpense() const;
    // A script function, or null when the row has none.
    Value onStatusTappedCallback() const;

private:
    Value model_;
};
