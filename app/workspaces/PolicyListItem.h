#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// One workspace of a workspace list ("policy"). Every member reads the row dictionary afresh.
class PolicyListItem : public BaseListItem {
public:
    explicit PolicyListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string name() const;
    // The user's active workspace: its name shows in bold.
    bool isActivePolicy() const;
    bool shouldShowActionButton() const;
    // Read by the account settings page only.
    bool shouldShowArrowIcon() const;
    // Read by the account settings page only.
    std::string actionButtonText() const;
    // The last row of its card.
    bool isSectionFooter() const;
    // Script functions; null unless the key holds one.
    Value onIconSelectedCallback() const;
    Value onActionSelectedCallback() const;
    std::string iconName() const;

private:
    Value model_;
};
