#pragma once

#include <string>

#include "app/lists/MenuRowListItem.h"

// A menu row with a second image ("subicon_menu_item").
class MenuSubIconRowListItem : public MenuRowListItem {
public:
    explicit MenuSubIconRowListItem(Value model) : MenuRowListItem(std::move(model)) {}

    // "data" → "secondaryIconName": the name of the second image.
    virtual std::string secondaryIconName() const;
};
