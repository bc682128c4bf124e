#pragma once

#include <utility>

#include "app/lists/BaseListItem.h"

// A row model that only keeps its dictionary.
class TestListItem : public BaseListItem {
public:
    explicit TestListItem(Value model) : model_(std::move(model)) {}
    const Value& model() const override { return model_; }

private:
    Value model_;
};
