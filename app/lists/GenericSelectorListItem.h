#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The selector row ("generic.selector"): a field's title and value with a disclosure arrow;
// the page reports its selection to the scripts.
class GenericSelectorListItem : public BaseListItem {
public:
    explicit GenericSelectorListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    virtual std::optional<std::string> title() const;
    virtual std::optional<std::string> text() const;
    virtual bool hasViolation() const;
    virtual std::optional<std::string> violationMessage() const;
    virtual std::optional<std::string> bonusMessage() const;
    virtual bool isRequired() const;

private:
    Value model_;
};
