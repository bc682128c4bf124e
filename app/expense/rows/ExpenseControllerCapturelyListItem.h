#pragma once

#include "app/lists/BaseListItem.h"

// The scan-in-progress row ("expense.capturely").
class ExpenseControllerCapturelyListItem : public BaseListItem {
public:
    explicit ExpenseControllerCapturelyListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // A script function, or null.
    Value onManualEntryButtonTappedCallback() const;

private:
    Value model_;
};
