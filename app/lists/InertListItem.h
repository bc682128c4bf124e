#pragma once

#include "app/lists/BaseListItem.h"

// The model of a row that its table cannot show: it keeps the row dictionary (so the row keeps
// its index, type and controller for the scripts' later updates) and has no cell of its own, so
// the page shows it as an empty row of no height.
class InertListItem : public BaseListItem {
public:
    explicit InertListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

private:
    Value model_;
};
