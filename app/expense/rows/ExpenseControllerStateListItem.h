#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The expense's state row ("expense.state"): a heading and a message.
class ExpenseControllerStateListItem : public BaseListItem {
public:
    explicit ExpenseControllerStateListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string title() const;
    std::string message() const;

private:
    Value model_;
};
