#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// An action row of the settings and workspace pages ("action_menu_item"): an icon beside a
// title.
class MenuActionRowListItem : public BaseListItem {
public:
    explicit MenuActionRowListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // "data" → "title".
    std::string title() const;
    // "data" → "iconName": an image of the app's resources.
    std::string iconName() const;

private:
    Value model_;
};
