#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// One violation of the expense ("expense.violations") with the button that resolves it.
class ExpenseControllerViolationsListItem : public BaseListItem {
public:
    explicit ExpenseControllerViolationsListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string violationTitle() const;
    std::string violationSubTitle() const;
    // The button's title.
    std::string resolvableMessage() const;
    // A script function, or null when the row has none.
    Value onButtonTappedCallback() const;

private:
    Value model_;
};
