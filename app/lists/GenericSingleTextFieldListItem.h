#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The single text line row ("generic.single.text.field", and "add_contact" on the attendee
// page).
class GenericSingleTextFieldListItem : public BaseListItem {
public:
    explicit GenericSingleTextFieldListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    virtual std::string title() const;
    // What a tap on the line reports; null when the row has none.
    virtual Value titleTapCallback() const;
    virtual bool shouldShowSeparator() const;

private:
    Value model_;
};
