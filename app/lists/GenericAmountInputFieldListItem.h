#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The amount row ("generic.amount.input"). The callbacks are script functions, or null when the
// row has none.
class GenericAmountInputFieldListItem : public BaseListItem {
public:
    explicit GenericAmountInputFieldListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // Called with [focused, amount].
    virtual Value onFocusChangedCallback() const;
    // Called with [amount].
    virtual Value onTextChangedCallback() const;
    virtual std::string title() const;
    // The amount as the scripts format it.
    virtual std::string text() const;
    virtual std::optional<std::string> currencySymbol() const;
    virtual bool isEditable() const;
    virtual std::int64_t decimalPlaces() const;
    virtual bool allowNegativeValues() const;

private:
    Value model_;
};
