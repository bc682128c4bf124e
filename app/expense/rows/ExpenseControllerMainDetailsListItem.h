#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The main details row ("expense.main_details"): date, currency and amount of an expense, with
// their violations. Every getter reads the row dictionary afresh. Callbacks are script
// functions, or null when the row has none.
class ExpenseControllerMainDetailsListItem : public BaseListItem {
public:
    explicit ExpenseControllerMainDetailsListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string dateTitle() const;
    // As the scripts show it ("MMM d, yyyy").
    std::string date() const;
    // Called with the chosen day, "yyyy-MM-dd".
    Value onDateChangedCallback() const;
    bool hasDateViolation() const;
    std::optional<std::string> dateViolationMessage() const;
    bool isDateReadOnly() const;
    std::string currencyTitle() const;
    std::string currency() const;
    // Called with no arguments.
    Value onCurrencySelectedCallback() const;
    bool isCurrencyVisible() const;
    bool isCurrencyReadonly() const;
    std::string amountTitle() const;
    std::string amount() const;
    std::string amountCurrencyLabel() const;
    // Called with [amount].
    Value onAmountChangedCallback() const;
    // Called with [focused, amount].
    Value onAmountFocusChangedCallback() const;
    bool isAmountReadonly() const;
    bool isAmountEditable() const;
    bool hasAmountViolation() const;
    // Meant to be read only while hasAmountViolation holds.
    std::string amountViolationMessage() const;
    bool hasDuplicateExpenseViolation() const;

private:
    Value model_;
};
