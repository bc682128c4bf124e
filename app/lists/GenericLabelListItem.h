#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The read-only label row ("generic.label_field"): a title over a value.
class GenericLabelListItem : public BaseListItem {
public:
    explicit GenericLabelListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // "data" → "title" and "text".
    virtual std::string title() const;
    virtual std::string text() const;

private:
    Value model_;
};
