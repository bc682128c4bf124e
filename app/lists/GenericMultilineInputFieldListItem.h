#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The free-text row ("generic.multiline_input_field"). The callbacks are script functions, or
// null when the row has none.
class GenericMultilineInputFieldListItem : public BaseListItem {
public:
    explicit GenericMultilineInputFieldListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // Called with [focused, text].
    virtual Value onFocusChangedCallback() const;
    // Called with [text].
    virtual Value onTextChangedCallback() const;
    virtual std::optional<std::string> title() const;
    virtual std::optional<std::string> placeholder() const;
    virtual std::optional<std::string> text() const;
    virtual bool hasViolation() const;
    virtual std::optional<std::string> violationMessage() const;
    virtual bool isRequired() const;

private:
    Value model_;
};
