#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The settings page's account header ("account_header"). Every member reads the row dictionary
// afresh; all five keys are required.
class AccountHeaderListItem : public BaseListItem {
public:
    explicit AccountHeaderListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string displayName() const;
    std::string email() const;
    // A local file path or a web address.
    std::string avatarImageURL() const;
    bool isInDelegateMode() const;
    // A script function, or null.
    Value onEditProfileTapped() const;

private:
    Value model_;
};
