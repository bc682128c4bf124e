#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The placeholder of an empty list or an empty part of a page ("generic_placeholder").
class GenericPlaceholderListItem : public BaseListItem {
public:
    explicit GenericPlaceholderListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string title() const;
    std::string subtitle() const;
    std::optional<std::string> buttonLabelText() const;
    // A script function, or null when the row has none.
    Value onButtonTapCallback() const;

private:
    Value model_;
};
