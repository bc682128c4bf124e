#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// A plain menu row of the settings and workspace pages ("generic_menu_item"): a title, an
// optional second line and the flags that place it in its card.
class MenuRowListItem : public BaseListItem {
public:
    explicit MenuRowListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }
    void setModel(Value model) { model_ = std::move(model); }

    // "data" → "primaryText".
    virtual std::string primaryText() const;
    // "data" → "secondaryText"; no value unless a text.
    virtual std::optional<std::string> secondaryText() const;
    // "data" → "isSectionHeader": the first row of a card.
    virtual bool isSectionHeader() const;
    // "data" → "isSectionFooter": the last row of a card.
    virtual bool isSectionFooter() const;

private:
    Value model_;
};
