#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// One person on the attendee picker ("contact"): the name, the avatar's address, whether the
// person is among the chosen attendees and whether the row keeps a larger gap above it.
class ContactListItem : public BaseListItem {
public:
    explicit ContactListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string displayName() const;
    // A URL or a local path.
    std::string gravatarThumbnailURL() const;
    bool isSelected() const;
    bool hasExtraTopPadding() const;

private:
    Value model_;
};
