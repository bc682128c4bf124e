#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The switch row: "generic.toggle" on the expense page, "generic_toggle_menu_item" on the
// settings page.
class GenericToggleListItem : public BaseListItem {
public:
    explicit GenericToggleListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::optional<std::string> title() const;
    // The switch's position; the pages leave the switch where it is without one.
    std::optional<bool> toggleState() const;
    // Script functions, or null when the row has none.
    Value onToggleChangedCallback() const;
    Value onRowSelectedCallback() const;
    // Read by the expense page only.
    bool hasViolation() const;
    // Read by the settings page only.
    bool isSectionHeader() const;
    bool isSectionFooter() const;

private:
    Value model_;
};
