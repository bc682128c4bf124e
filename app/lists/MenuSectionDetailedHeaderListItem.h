#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The settings page's header with a line of description under its title ("details_item").
class MenuSectionDetailedHeaderListItem : public BaseListItem {
public:
    explicit MenuSectionDetailedHeaderListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // "data" → "title".
    std::string title() const;
    // "data" → "description".
    std::string description() const;

private:
    Value model_;
};
