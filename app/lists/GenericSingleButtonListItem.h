#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The single outlined button row ("generic.single_button").
class GenericSingleButtonListItem : public BaseListItem {
public:
    explicit GenericSingleButtonListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string buttonLabel() const;
    // A script function, or null when the row has none.
    Value onButtonPressedCallback() const;

private:
    Value model_;
};
