#pragma once

#include <optional>
#include <string>

#include "app/lists/DropDownMenuBaseListItem.h"

// An entry of the drop-down menu ("DropDownCellIdentifier"): a text and an optional icon.
class DropDownMenuRowListItem : public DropDownMenuBaseListItem {
public:
    explicit DropDownMenuRowListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }
    void setModel(Value model) { model_ = std::move(model); }

    // "text".
    virtual std::string text() const;
    // "type".
    std::string type() const override;
    // "iconType", the icon's image name; no value unless a text.
    virtual std::optional<std::string> iconType() const;

private:
    Value model_;
};
