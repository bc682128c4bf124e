#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The one-line text row ("generic.input_field"). The callbacks are script functions, or null
// when the row has none.
class GenericInputFieldListItem : public BaseListItem {
public:
    explicit GenericInputFieldListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // Called with [focused, text].
    virtual Value onFocusChangedCallback() const;
    // Called with [text].
    virtual Value onTextChangedCallback() const;
    virtual std::string title() const;
    virtual std::string text() const;
    virtual bool hasViolation() const;
    // "number", "decimal" or anything else (the default keyboard).
    virtual std::optional<std::string> keyboardType() const;

private:
    Value model_;
};
