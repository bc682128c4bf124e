#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// One workspace plan card ("policy_plan"). Every member reads the row dictionary afresh.
class PolicyPlanListItem : public BaseListItem {
public:
    explicit PolicyPlanListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // The plan's name.
    std::string policyType() const;
    std::string iconName() const;
    std::string description() const;
    // False: the button is inert and a check mark shows instead.
    bool isButtonSelectable() const;
    // Null unless the key holds a script function.
    Value onButtonPressedCallback() const;
    bool isSelected() const;
    // The first card of a group: more space above it.
    bool isSectionHeader() const;
    // The last card of a group: more space below it.
    bool isSectionFooter() const;
    std::string buttonText() const;
    // No value unless a text.
    std::optional<std::string> priceText() const;

private:
    Value model_;
};
