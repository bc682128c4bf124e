#pragma once

#include <string>

#include "app/lists/DropDownMenuBaseListItem.h"

// A separator line of the drop-down menu ("DropDownSeparatorCellIdentifier"); only "type" is
// read, other keys are ignored.
class DropDownMenuSeparatorListItem : public DropDownMenuBaseListItem {
public:
    explicit DropDownMenuSeparatorListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }
    void setModel(Value model) { model_ = std::move(model); }

    // "type".
    std::string type() const override;

private:
    Value model_;
};
