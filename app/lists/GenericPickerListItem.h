#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/lists/BaseListItem.h"

// The option picker row ("generic.picker").
class GenericPickerListItem : public BaseListItem {
public:
    explicit GenericPickerListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    virtual std::string title() const;
    // In order; an entry that is not text reads as "" so that positions keep their meaning.
    virtual std::vector<std::string> options() const;
    // The position in options of the choice shown.
    virtual std::int64_t currentIndex() const;
    // Called with [index] when the user picks another choice; null when the row has none.
    virtual Value onItemChanged() const;

private:
    Value model_;
};
