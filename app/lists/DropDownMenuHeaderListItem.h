#pragma once

#include <string>

#include "app/lists/DropDownMenuBaseListItem.h"

// A caption of the drop-down menu ("DropDownHeaderCellIdentifier"). The text is kept as sent;
// the menu upper-cases it when it shows it.
class DropDownMenuHeaderListItem : public DropDownMenuBaseListItem {
public:
    explicit DropDownMenuHeaderListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }
    void setModel(Value model) { model_ = std::move(model); }

    // "text".
    virtual std::string text() const;
    // "type".
    std::string type() const override;

private:
    Value model_;
};
